#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "features/tools/models/file_permissions.h"
#include "features/tools/models/platform_kind.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
class AppLocalizations;
class ProgramRunner;
class PrivilegedRunner;
}  // namespace zt::app

namespace zt::app::tools {

struct PermissionsState {
  bool isLoading = false;
  std::optional<FilePermInfo> info;
  bool isSaving = false;
  std::optional<PermissionsError> error;
  std::optional<int> editedMode;
  bool applyRecursive = false;

  // The edit, else the mode as read.
  std::optional<int> effectiveMode() const;
  bool hasUnsavedChange() const;
};

QString permissionsErrorText(const PermissionsError& error, const AppLocalizations& l10n,
                             TarvoPlatform platform);

// The permissions editor: reads one item's mode, owner, group, size and time with `stat`,
// keeps the user's edit of the twelve mode bits and applies it with `chmod`. A symbolic
// link given is followed to its target, which is read, shown and changed. An item of
// another user, or one that the plain chmod refuses, is changed through the administrator
// prompt (run directly when the application already runs as root). Work that ends after
// the tool closed writes nothing.
class PermissionsNotifier : public QObject {
  Q_OBJECT

 public:
  using CurrentUser = std::function<QString()>;

  PermissionsNotifier(std::shared_ptr<ProgramRunner> runner,
                      std::shared_ptr<PrivilegedRunner> privileged, TarvoPlatform platform,
                      CurrentUser currentUser = userOfProcess, QObject* parent = nullptr);

  const PermissionsState& state() const { return state_; }

  QFuture<void> loadFile(const QString& path) { return load(path).future(); }
  void toggleBit(int bit);
  void setEditedMode(int mode);
  void setApplyRecursive(bool value);
  QFuture<void> applyPermissions() { return apply().future(); }
  void clearError();

  // The name of the user the process runs as, by its user id; empty when unknown.
  static QString userOfProcess();

 signals:
  void stateChanged();

 private:
  LoopTask<void> load(QString path);
  LoopTask<void> apply();
  // None when the change was made.
  LoopTask<std::optional<PermissionsError>> change(QStringList arguments, QString owner);
  void publish(PermissionsState state);

  std::shared_ptr<ProgramRunner> runner_;
  std::shared_ptr<PrivilegedRunner> privileged_;
  TarvoPlatform platform_;
  CurrentUser currentUser_;
  PermissionsState state_;
};

}  // namespace zt::app::tools
