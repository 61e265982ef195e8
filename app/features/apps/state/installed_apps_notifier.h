#pragma once

#include <QFuture>
#include <QObject>
#include <memory>

#include "features/apps/services/apps_core.h"
#include "features/apps/state/installed_apps_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::apps {

// The installed applications for the whole run: scanned once unless the user refreshes or
// an uninstall completes.
class InstalledAppsNotifier : public QObject {
  Q_OBJECT
 public:
  explicit InstalledAppsNotifier(std::shared_ptr<AppsCore> core, QObject* parent = nullptr);

  const InstalledAppsState& state() const { return state_; }

  // One scan at a time; a failure keeps the previous list and records its text.
  QFuture<void> loadApps();
  void setSortMode(AppSortMode mode);
  void setSearchQuery(const QString& text);

 signals:
  void stateChanged();

 private:
  LoopTask<void> load();
  void publish(InstalledAppsState state);

  std::shared_ptr<AppsCore> core_;
  InstalledAppsState state_;
};

}  // namespace zt::app::apps
