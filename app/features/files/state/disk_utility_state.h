#pragma once

#include <QList>
#include <optional>

#include "core/native/native_result.h"
#include "features/files/models/disk_volumes.h"

namespace zt::app::files {

// The free-space wipe; one for the whole utility.
struct WipeState {
  bool isRunning = false;
  bool isDone = false;
  std::optional<native::NativeResult> error;
  friend bool operator==(const WipeState&, const WipeState&) = default;
};

// The disks and volumes as the tab sees them. Immutable: every change makes a new value.
struct DiskUtilityState {
  QList<PhysicalDisk> disks;
  bool isLoadingDisks = false;
  std::optional<Volume> selectedVolume;
  WipeState wipe;
  std::optional<native::NativeResult> error;  // of the last list request or volume action
};

}  // namespace zt::app::files
