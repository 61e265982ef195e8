#pragma once

#include <QMap>

#include "features/cleaner/models/maintenance_action_state.h"

namespace zt::app::cleaner {

// The maintenance actions that have a state of their own; every other one is idle.
struct MaintenanceState {
  QMap<MaintenanceActionType, MaintenanceActionState> actions;

  MaintenanceActionState actionState(MaintenanceActionType action) const {
    return actions.value(action);
  }
  MaintenanceState withAction(MaintenanceActionType action, MaintenanceActionState state) const {
    MaintenanceState copy = *this;
    copy.actions.insert(action, std::move(state));
    return copy;
  }
  bool operator==(const MaintenanceState&) const = default;
};

}  // namespace zt::app::cleaner
