#include "features/apps/state/startup_notifier.h"

#include <QPointer>
#include <algorithm>

#include "core/log/error_text.h"
#include "features/apps/models/startup_texts.h"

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

namespace {

// The item after its switch: as the core lists it again, or, when it cannot be read again,
// switched, and one switched off no longer "Runs at login".
StartupItemData switchedItem(const QList<StartupItemData>& reread, const StartupItemData& item,
                             bool enabled) {
  for (const StartupItemData& listed : reread) {
    if (listed.id() == item.id() && listed.path() == item.path() && listed.kind() == item.kind() &&
        listed.enabled() == enabled) {
      return listed;
    }
  }
  const QString description = enabled ? item.description() : withoutRunsAtLogin(item.description());
  return StartupItemData(item.id(), item.name(), item.path(), item.kind(), enabled, item.impact(),
                         description, item.readOnly());
}

}  // namespace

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
  // A switched item reads as the core now lists it (what it runs at login included).
  std::optional<QList<StartupItemData>> reread;
  if (switched && !failure) {
    try {
      QFuture<QList<StartupItemData>> listed = core_->getStartupItems();
      reread = co_await awaitFuture(listed);
    } catch (...) {
      reread.reset();
    }
    if (!self) co_return false;
  }
  StartupState done = state_;
  done.togglingIds.removeAll(item.id());
  if (failure) done.errorMessage = exceptionText(failure);
  if (switched && !failure) {
    for (StartupItemData& each : done.items) {
      if (each.id() != item.id()) continue;
      each = switchedItem(reread.value_or(QList<StartupItemData>{}), each, wanted);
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
