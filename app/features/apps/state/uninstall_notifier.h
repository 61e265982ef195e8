#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "features/apps/services/apps_core.h"
#include "features/apps/services/apps_feedback.h"
#include "features/apps/state/installed_apps_notifier.h"
#include "features/apps/state/uninstall_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::apps {

// The removal plan of a Linux application ("kind:target"), or none.
using LinuxPlanOf = std::function<QFuture<std::optional<QString>>(const QString& appPath)>;

// One application's uninstall for the whole run: the leftover search, the user's choice,
// the uninstaller's answer, the activity entry and a fresh scan of the list.
class UninstallNotifier : public QObject {
  Q_OBJECT
 public:
  struct Options {
    bool isLinux = false;
    LinuxPlanOf linuxPlanOf;  // asked only on Linux
  };

  UninstallNotifier(std::shared_ptr<AppsCore> core, InstalledAppsNotifier& installed,
                    std::shared_ptr<AppsFeedback> feedback, Options options,
                    QObject* parent = nullptr);

  const UninstallState& state() const { return state_; }

  // Begins the flow for the application; refused while an uninstall is being carried out.
  QFuture<void> startUninstall(const InstalledAppData& app);
  void togglePath(const QString& path);
  void toggleCategory(const QString& category);
  void setToTrash(bool value);
  QFuture<void> confirmUninstall();
  void reset();

 signals:
  void stateChanged();

 private:
  LoopTask<void> start(InstalledAppData app);
  LoopTask<void> uninstall();
  void publish(UninstallState state);
  void fail(const std::exception_ptr& failure, bool duringUninstall);

  std::shared_ptr<AppsCore> core_;
  InstalledAppsNotifier& installed_;
  std::shared_ptr<AppsFeedback> feedback_;
  Options options_;
  UninstallState state_;
  quint64 flow_ = 0;  // which start a late answer belongs to
};

}  // namespace zt::app::apps
