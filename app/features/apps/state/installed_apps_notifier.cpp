#include "features/apps/state/installed_apps_notifier.h"

#include <QPointer>

#include "core/log/error_text.h"

namespace zt::app::apps {

InstalledAppsNotifier::InstalledAppsNotifier(std::shared_ptr<AppsCore> core, QObject* parent)
    : QObject(parent), core_(std::move(core)) {}

QFuture<void> InstalledAppsNotifier::loadApps() {
  if (state_.isLoading) return QtFuture::makeReadyFuture();
  return load().future();
}

LoopTask<void> InstalledAppsNotifier::load() {
  QPointer<InstalledAppsNotifier> self(this);
  InstalledAppsState loading = state_;
  loading.isLoading = true;
  loading.errorMessage.reset();
  publish(std::move(loading));
  std::exception_ptr failure;
  QList<InstalledAppData> apps;
  try {
    QFuture<QList<InstalledAppData>> scan = core_->scanInstalledApps();
    apps = co_await awaitFuture(scan);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  InstalledAppsState done = state_;
  done.isLoading = false;
  if (failure) {
    done.errorMessage = exceptionText(failure);
  } else {
    done.apps = std::move(apps);
  }
  publish(std::move(done));
}

void InstalledAppsNotifier::setSortMode(AppSortMode mode) {
  InstalledAppsState next = state_;
  next.sortMode = mode;
  publish(std::move(next));
}

void InstalledAppsNotifier::setSearchQuery(const QString& text) {
  InstalledAppsState next = state_;
  next.searchQuery = text;
  publish(std::move(next));
}

void InstalledAppsNotifier::publish(InstalledAppsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

}  // namespace zt::app::apps
