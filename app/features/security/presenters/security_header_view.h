#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QString>

#include "features/security/state/audit_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// One tab of the page's tab bar.
struct SecurityTab {
  Q_GADGET
  QML_VALUE_TYPE(securityTab)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString key MEMBER key)

 public:
  int icon = 0;
  QString label;
  QString key;
  bool operator==(const SecurityTab&) const = default;
};

// The page header: title, tabs and, on the audit tab once an audit has a result, the full
// check button (locked while an audit runs).
struct SecurityHeaderView {
  Q_GADGET
  QML_VALUE_TYPE(securityHeaderView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QList<zt::app::security::SecurityTab> tabs MEMBER tabs)
  Q_PROPERTY(bool showFullCheck MEMBER showFullCheck)
  Q_PROPERTY(bool fullCheckEnabled MEMBER fullCheckEnabled)
  Q_PROPERTY(QString fullCheckLabel MEMBER fullCheckLabel)

 public:
  QString title;
  QList<SecurityTab> tabs;
  bool showFullCheck = false;
  bool fullCheckEnabled = false;
  QString fullCheckLabel;
};

inline constexpr int kAuditTab = 0;

// The page's tabs in their order: audit, privacy, integrity, malware (`kMalwareTab`) and
// quarantine; a tab's position is its index in the page and in a tab request.
QList<SecurityTab> securityTabs(const AppLocalizations& l);

SecurityHeaderView securityHeaderView(const AuditState& audit, int selectedTab,
                                      const AppLocalizations& l);

// The page colour: the theme's critical status colour.
QColor securityAccent(bool dark);

// The fix dialog of a check: its name, the steps and the command to copy.
struct AuditFixDialogView {
  Q_GADGET
  QML_VALUE_TYPE(auditFixDialogView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(bool hasCommand MEMBER hasCommand)
  Q_PROPERTY(QString command MEMBER command)
  Q_PROPERTY(QString note MEMBER note)
  Q_PROPERTY(QString copyLabel MEMBER copyLabel)
  Q_PROPERTY(QString copiedLabel MEMBER copiedLabel)
  Q_PROPERTY(QString closeLabel MEMBER closeLabel)

 public:
  QString title, text;
  bool hasCommand = false;
  QString command, note, copyLabel, copiedLabel, closeLabel;
};

AuditFixDialogView auditFixDialogView(const AuditCheckData& check, const AppLocalizations& l);

}  // namespace zt::app::security
