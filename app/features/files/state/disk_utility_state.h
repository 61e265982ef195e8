#pragma once

#include <QList>
#include <optional>

#include "core/native/native_result.h"
#include "features/files/models/disk_volumes.h"
#include "features/tools/models/disk_bench.h"

namespace zt::app::files {

// The free-space wipe; one for the whole utility.
struct WipeState {
  bool isRunning = false;
  bool isDone = false;
  std::optional<native::NativeResult> error;
  friend bool operator==(const WipeState&, const WipeState&) = default;
};

// Where the drive speed test stands: the sequential read phase also covers the random
// phases that follow it.
enum class BenchmarkPhase { idle, sequentialWrite, sequentialRead, complete };

// The four rates of a finished speed test.
struct BenchmarkResult {
  double seqWriteMBps = 0;
  double seqReadMBps = 0;
  double randWriteIops = 0;
  double randReadIops = 0;
  bool throughCache = false;  // the file system refused direct transfers
  friend bool operator==(const BenchmarkResult&, const BenchmarkResult&) = default;
};

// The drive speed test; one for the whole utility.
struct BenchmarkState {
  BenchmarkPhase phase = BenchmarkPhase::idle;
  std::optional<BenchmarkResult> result;      // set in phase complete
  std::optional<native::NativeResult> error;  // the failure of the last run
  // The folder the run measures or measured: its figures and its failure belong to that volume.
  QString volumePath = {};
  // The last run found no room for its file on the volume (with the error); the shortage is
  // absent when the free space could not be read.
  bool refusedForSpace = false;
  std::optional<tools::BenchShortage> shortage = std::nullopt;
  bool isRunning() const {
    return phase == BenchmarkPhase::sequentialWrite || phase == BenchmarkPhase::sequentialRead;
  }
  friend bool operator==(const BenchmarkState&, const BenchmarkState&) = default;
};

// A volume action under way: which one, on which device.
enum class VolumeActionKind { mount, unmount, eject };
struct RunningVolumeAction {
  VolumeActionKind kind = VolumeActionKind::mount;
  QString deviceNode;
  friend bool operator==(const RunningVolumeAction&, const RunningVolumeAction&) = default;
};

// What the last volume action did, told with the volume it was done to.
struct VolumeActionNotice {
  QString deviceNode;  // as the action was asked for
  native::NativeResult result;
};

// The disks and volumes as the tab sees them. Immutable: every change makes a new value.
struct DiskUtilityState {
  QList<PhysicalDisk> disks;
  bool isLoadingDisks = false;
  // The volume whose details are shown, as the last listing has it.
  std::optional<Volume> selectedVolume;
  BenchmarkState benchmark;
  WipeState wipe;
  std::optional<native::NativeResult> error;  // of the last list request or volume action
  // The volume a failed action concerns; empty for a failed list request.
  QString errorDeviceNode;
  std::optional<VolumeActionNotice> notice;  // the last volume action that succeeded
  // The action the host is running; while it runs no other starts.
  std::optional<RunningVolumeAction> runningAction = std::nullopt;
};

}  // namespace zt::app::files
