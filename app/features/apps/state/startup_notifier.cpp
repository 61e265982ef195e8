#include "features/apps/state/startup_notifier.h"

#include <QPointer>
#include <algorithm>

#include "core/log/error_text.h"

namespace zt::app::apps {

int StartupState::enabledCount() const {
  return static_cast<int>(std::count_if(
      items.cbegin(), items.cend(), [](const StartupItemData& item) { return item.enabled(); }));
}

QList<StartupItemData> StartupState::itemsOfKind(int kind) const {
  QList<StartupItemData> ofKind;
  for (const StartupItemData& item : items) {
    if (item.kind() == kind) ofKind.append(item);
  }
  return ofKind;
}

StartupNotifier::StartupNotifier(std::shared_ptr<AppsCore> core, QObject* parent)
    : QObject(parent), core_(std::move(core)) {}

QFuture<void> StartupNotifier::loadItems() {
  if (state_.isLoading) return QtFuture::makeReadyFuture();
  return load().future();
}

LoopTask<void> StartupNotifier::load() {
  QPointer<StartupNotifier> self(this);
  StartupState loading = state_;
  loading.isLoading = true;
  loading.errorMessage.reset();
  publish(std::move(loading));
  std::exception_ptr failure;
  QList<StartupItemData> items;
  try {
    QFuture<QList<StartupItemData>> listed = core_->getStartupItems();
    items = co_await awaitFuture(listed);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  StartupState done = state_;
  done.isLoading = false;
  if (failure) {
    done.errorMessage = exceptionText(failure);
  } else {
    done.items = std::move(items);
  }
  publish(std::move(done));
}

QFuture<bool> StartupNotifier::toggleItem(const StartupItemData& item) {
  if (item.readOnly() || state_.togglingIds.contains(item.id())) {
    return QtFuture::makeReadyFuture(false);
  }
  return toggle(item).future();
}

LoopTask<bool> StartupNotifier::toggle(StartupItemData item) {
  QPointer<StartupNotifier> self(this);
  StartupState pending = state_;
  pending.togglingIds.append(item.id());
  publish(std::move(pending));
  const bool wanted = !item.enabled();
  std::exception_ptr failure;
  bool switched = false;
  try {
    QFuture<bool> call = core_->setStartupItemEnabled(item.path(), wanted);
    switched = co_await awaitFuture(call);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return false;
  StartupState done = state_;
  done.togglingIds.removeAll(item.id());
  if (failure) done.errorMessage = exceptionText(failure);
  if (switched && !failure) {
    for (StartupItemData& each : done.items) {
      if (each.id() != item.id()) continue;
      each = StartupItemData(each.id(), each.name(), each.path(), each.kind(), wanted,
                             each.impact(), each.description(), each.readOnly());
    }
  }
  publish(std::move(done));
  co_return switched && !failure;
}

void StartupNotifier::publish(StartupState state) {
  state_ = std::move(state);
  emit stateChanged();
}

}  // namespace zt::app::apps
