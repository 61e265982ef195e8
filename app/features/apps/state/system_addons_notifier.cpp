#include "features/apps/state/system_addons_notifier.h"

#include <QPointer>
#include <algorithm>

#include "core/log/error_text.h"

namespace zt::app::apps {

int SystemAddonsState::countOf(AddonType type) const {
  return static_cast<int>(std::count_if(addons.cbegin(), addons.cend(),
                                        [type](const SystemAddon& a) { return a.type == type; }));
}

QList<SystemAddon> SystemAddonsState::filteredAddons() const {
  const QString query = searchQuery.toLower();
  QList<SystemAddon> shown;
  for (const SystemAddon& addon : addons) {
    if (hideApple && addon.isApple) continue;
    if (filterType && addon.type != *filterType) continue;
    if (!query.isEmpty() && !addon.displayName.toLower().contains(query) &&
        !addon.label.toLower().contains(query)) {
      continue;
    }
    shown.append(addon);
  }
  return shown;
}

QList<AddonGroup> SystemAddonsState::groupedAddons() const {
  QList<AddonGroup> groups;
  for (const SystemAddon& addon : filteredAddons()) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const AddonGroup& g) { return g.type == addon.type; });
    if (group == groups.end()) {
      groups.append({addon.type, {addon}});
    } else {
      group->addons.append(addon);
    }
  }
  return groups;
}

SystemAddonsNotifier::SystemAddonsNotifier(std::shared_ptr<SystemAddonService> service,
                                           QObject* parent)
    : QObject(parent), service_(std::move(service)) {}

QFuture<void> SystemAddonsNotifier::scan() { return run().future(); }

LoopTask<void> SystemAddonsNotifier::run() {
  QPointer<SystemAddonsNotifier> self(this);
  SystemAddonsState loading = state_;
  loading.isLoading = true;
  loading.error.reset();
  publish(std::move(loading));
  std::exception_ptr failure;
  QList<SystemAddon> addons;
  try {
    QFuture<QList<SystemAddon>> scanned = service_->scanAll();
    addons = co_await awaitFuture(scanned);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  SystemAddonsState done = state_;
  done.isLoading = false;
  if (failure) {
    done.error = exceptionText(failure);
  } else {
    done.addons = std::move(addons);
  }
  publish(std::move(done));
}

void SystemAddonsNotifier::toggleHideApple() {
  SystemAddonsState next = state_;
  next.hideApple = !next.hideApple;
  publish(std::move(next));
}

void SystemAddonsNotifier::setFilter(std::optional<AddonType> type) {
  SystemAddonsState next = state_;
  next.filterType = type;
  publish(std::move(next));
}

void SystemAddonsNotifier::setSearch(const QString& text) {
  SystemAddonsState next = state_;
  next.searchQuery = text;
  publish(std::move(next));
}

void SystemAddonsNotifier::publish(SystemAddonsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

}  // namespace zt::app::apps
