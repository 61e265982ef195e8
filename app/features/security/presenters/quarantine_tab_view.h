#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

#include "features/security/state/quarantine_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// One quarantined file in the table.
struct QuarantineRowView {
  Q_GADGET
  QML_VALUE_TYPE(quarantineRowView)
  Q_PROPERTY(QString quarantinePath MEMBER quarantinePath)
  Q_PROPERTY(QString file MEMBER file)
  Q_PROPERTY(QString from MEMBER from)
  Q_PROPERTY(QString why MEMBER why)
  Q_PROPERTY(QString when MEMBER when)
  Q_PROPERTY(QString size MEMBER size)

 public:
  QString quarantinePath;
  QString file;
  QString from;
  QString why;
  QString when;
  QString size;
  bool operator==(const QuarantineRowView&) const = default;
};

// The Quarantine tab: empty, or the summary and the table.
struct QuarantineTabView {
  Q_GADGET
  QML_VALUE_TYPE(quarantineTabView)
  Q_PROPERTY(bool empty MEMBER empty)
  Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
  Q_PROPERTY(QString emptyBody MEMBER emptyBody)
  Q_PROPERTY(QString goToMalwareLabel MEMBER goToMalwareLabel)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QString deleteAllLabel MEMBER deleteAllLabel)
  Q_PROPERTY(QStringList columns MEMBER columns)
  Q_PROPERTY(QString restoreLabel MEMBER restoreLabel)
  Q_PROPERTY(QString deleteLabel MEMBER deleteLabel)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QList<zt::app::security::QuarantineRowView> rows MEMBER rows)

 public:
  bool empty = true;
  QString emptyTitle;
  QString emptyBody;
  QString goToMalwareLabel;
  QString summary;
  QString deleteAllLabel;
  QStringList columns;
  QString restoreLabel;
  QString deleteLabel;
  QString cancelLabel;
  QList<QuarantineRowView> rows;
};

struct QuarantineViewContext {
  const AppLocalizations& l10n;
  QLocale locale;
  std::optional<QString> home;
  int keepDays = 30;
  // The size of a quarantined file; 0 when it cannot be read.
  std::function<qint64(const QString& path)> sizeOf;
};

QuarantineTabView quarantineTabView(const QuarantineState& state,
                                    const QuarantineViewContext& context);
// The last part of a path text split at "/", empty parts dropped, on one line.
QString quarantineFileName(const QString& path);
// The folder a file came from, "~" for the home folder, on one line; the whole path when it
// has none.
QString quarantineFromText(const QString& path, const std::optional<QString>& home);
QString confirmDeleteText(const QString& name, const AppLocalizations& l);
// Why a restore or a delete in the tab failed: something at the file's former place
// (`originalPath`), the file gone from the quarantine, else the action's own failure text.
QString quarantineFailureText(const QuarantineState& state, const QString& originalPath,
                              const AppLocalizations& l);
QString confirmDeleteAllText(int count, const AppLocalizations& l);

}  // namespace zt::app::security
