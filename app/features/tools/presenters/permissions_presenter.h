#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/error_toast.h"
#include "features/tools/presenters/permissions_tool_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/permissions_notifier.h"

namespace zt::app::tools {

// The permissions editor's view record and actions for QML; lives while the dialog is
// open. Failures are shown once as an error toast.
class PermissionsPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::PermissionsToolView view READ view NOTIFY changed)

 public:
  explicit PermissionsPresenter(const ToolsServices& services, QObject* parent = nullptr);

  PermissionsToolView view() const;
  PermissionsNotifier& notifier() { return notifier_; }

  // The path field's Enter: the trimmed text, when any is left.
  Q_INVOKABLE void submitPath(const QString& text);
  // The choosers; a chosen path is handed back through pathChosen() and then read.
  Q_INVOKABLE void pickFile();
  Q_INVOKABLE void pickFolder();
  Q_INVOKABLE void toggleBit(int bit) { notifier_.toggleBit(bit); }
  // The octal field's Enter: modes from 0 to 777 are taken, anything else is ignored.
  Q_INVOKABLE void submitOctal(const QString& text);
  Q_INVOKABLE void setApplyRecursive(bool value) { notifier_.setApplyRecursive(value); }
  Q_INVOKABLE void apply() { notifier_.applyPermissions(); }

 signals:
  void changed();
  void pathChosen(const QString& path);

 private:
  void choose(const std::optional<QString>& path);
  void reportErrors();

  const ToolsServices& services_;
  PermissionsNotifier notifier_;
  ErrorToast errorToast_;
};

}  // namespace zt::app::tools
