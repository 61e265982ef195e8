#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <optional>

#include "features/tools/models/env_vars.h"
#include "features/tools/presenters/tools_services.h"
#include "shared/utils/loop_task.h"

namespace zt::app::tools {

// One shown variable: name, the value or the number of path entries, and the entries.
struct EnvRowView {
  Q_GADGET
  QML_VALUE_TYPE(envRowView)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(bool isPath MEMBER isPath)
  Q_PROPERTY(QStringList parts MEMBER parts)

 public:
  QString name;
  QString value;  // for a path variable, the number of its entries
  bool isPath = false;
  QStringList parts;
  bool operator==(const EnvRowView&) const = default;
};

struct EnvVarsToolView {
  Q_GADGET
  QML_VALUE_TYPE(envVarsToolView)
  Q_PROPERTY(QString searchHint MEMBER searchHint)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(QString reloadTip MEMBER reloadTip)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(bool fromShell MEMBER fromShell)
  Q_PROPERTY(QString source MEMBER source)
  Q_PROPERTY(QString warning MEMBER warning)
  Q_PROPERTY(QList<zt::app::tools::EnvRowView> rows MEMBER rows)
  Q_PROPERTY(QString copyTip MEMBER copyTip)

 public:
  QString searchHint;
  QString count;
  QString reloadTip;
  bool loading = true;
  bool fromShell = false;
  QString source;
  QString warning;  // why the login shell was not used; empty when it was
  QList<EnvRowView> rows;
  QString copyTip;
  bool operator==(const EnvVarsToolView&) const = default;
};

struct EnvVarsState {
  bool loading = true;
  QList<EnvVariable> entries;
  bool fromShell = false;
  QString shell;
  std::optional<EnvShellFailure> failure;
  QString query;
};

EnvVarsToolView envVarsToolView(const EnvVarsState& state, const AppLocalizations& l10n);

// The environment variables of a new login shell of the user, or of this process when the
// shell does not answer within five seconds; lives while the dialog is open.
class EnvVarsPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::EnvVarsToolView view READ view NOTIFY changed)

 public:
  EnvVarsPresenter(const ToolsServices& services, QObject* parent = nullptr);

  EnvVarsToolView view() const;
  const EnvVarsState& state() const { return state_; }

  Q_INVOKABLE void load() { run(); }
  Q_INVOKABLE void setQuery(const QString& text);
  Q_INVOKABLE void copyValue(const QString& name);

 signals:
  void changed();

 private:
  LoopTask<void> run();

  const ToolsServices& services_;
  EnvVarsState state_;
};

}  // namespace zt::app::tools
