#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <functional>
#include <memory>

#include "features/security/presenters/audit_tab_view.h"
#include "features/security/presenters/security_header_view.h"
#include "features/security/services/security_desktop.h"
#include "features/security/state/audit_history_notifier.h"
#include "features/security/state/audit_notifier.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app {
class ProviderScope;
}

namespace zt::app::security {

// What the page works with: the audit and its history (shared by the whole run) and the
// desktop. Tests hand in their own.
struct SecurityServices {
  AuditNotifier* audit = nullptr;
  AuditHistoryNotifier* history = nullptr;
  std::shared_ptr<SecurityDesktop> desktop;
  std::function<QDate()> today;

  static SecurityServices fromScope(ProviderScope& scope);
};

// The security page for QML: the header and the audit tab's records, worded in the
// language in force, and the actions the views call.
class SecurityScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Security)
  QML_SINGLETON
  // The page header with its tabs and full check button.
  Q_PROPERTY(zt::app::security::SecurityHeaderView header READ header NOTIFY changed)
  // The audit tab as the audit state and the history stand.
  Q_PROPERTY(zt::app::security::AuditTabView audit READ audit NOTIFY changed)
  // The fix dialog prepared by prepareFix().
  Q_PROPERTY(zt::app::security::AuditFixDialogView fix READ fix NOTIFY fixChanged)
  // The tab shown (the header's button shows on the audit tab only).
  Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY changed)

 public:
  explicit SecurityScope(SecurityServices services, QObject* parent = nullptr);

  static SecurityScope& shared();
  static void setShared(std::unique_ptr<SecurityScope> scope);
  static SecurityScope* create(QQmlEngine* engine, QJSEngine* script);

  SecurityHeaderView header() const;
  AuditTabView audit() const;
  AuditFixDialogView fix() const { return fix_; }
  int selectedTab() const { return selectedTab_; }
  void setSelectedTab(int tab);

  Q_INVOKABLE QColor accent(bool dark) const { return securityAccent(dark); }
  // Runs an audit (nothing while one runs); the full check also returns to the audit tab.
  Q_INVOKABLE void runAudit();
  Q_INVOKABLE void runFullCheck();
  // The Fix of the check at a place in the result: a settings link is opened and false
  // returned; otherwise the dialog is prepared and true returned.
  Q_INVOKABLE bool prepareFix(int index);
  // Copies a check's name, description or value ("name", "description", "value") in the
  // language in force, or the prepared fix's command ("command").
  Q_INVOKABLE void copy(int index, const QString& what);

 signals:
  void changed();
  void fixChanged();

 private:
  std::optional<AuditCheckData> checkAt(int index) const;

  SecurityServices services_;
  int selectedTab_ = kAuditTab;
  AuditFixDialogView fix_;
};

}  // namespace zt::app::security
