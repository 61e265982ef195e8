#include "features/cleaner/state/maintenance_tab_model.h"

namespace zt::app::cleaner {
namespace {

std::optional<MaintenanceActionType> actionAt(int value) {
  if (value < 0 || value >= static_cast<int>(kMaintenanceActions.size())) return std::nullopt;
  return kMaintenanceActions[static_cast<std::size_t>(value)];
}

}  // namespace

MaintenanceTabModel::MaintenanceTabModel(MaintenanceNotifier& maintenance,
                                         CleanableSizesNotifier& sizes, AlarmClock& clock,
                                         TarvoPlatform platform, Context context, QObject* parent)
    : QObject(parent),
      maintenance_(maintenance),
      sizes_(sizes),
      clock_(clock),
      platform_(platform),
      context_(std::move(context)) {
  connect(&maintenance_, &MaintenanceNotifier::stateChanged, this, &MaintenanceTabModel::changed);
  connect(&sizes_, &CleanableSizesNotifier::changed, this, &MaintenanceTabModel::changed);
}

MaintenanceTabView MaintenanceTabModel::view() const {
  return maintenanceTabView(maintenance_.state(), sizes_.sizes(), platform_, context_());
}

bool MaintenanceTabModel::press(int value) {
  const auto action = actionAt(value);
  if (!action) return false;
  if (maintenance_.answerRefusal(*action)) return false;
  if (!maintenanceAsksFirst(*action, platform_)) {
    maintenance_.runAction(*action);
    return false;
  }
  pressed_ = action;
  confirmation_ = maintenanceConfirmView(*action, platform_, context_());
  emit confirmationChanged();
  return true;
}

void MaintenanceTabModel::confirm() {
  // Only while the tab that asked still shows.
  if (!pressed_ || !shown_) return;
  maintenance_.runAction(*std::exchange(pressed_, std::nullopt));
}

void MaintenanceTabModel::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (shown) {
    maintenance_.checkActions();
    sizes_.watch();
    rewordEveryMinute();
  } else {
    pressed_.reset();
    reword_.reset();
    sizes_.unwatch();
  }
}

void MaintenanceTabModel::rewordEveryMinute() {
  reword_ = clock_.after(std::chrono::minutes(1), [this] {
    emit changed();
    rewordEveryMinute();
  });
}

}  // namespace zt::app::cleaner
