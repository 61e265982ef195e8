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
  bool isRunning() const {
    return phase == BenchmarkPhase::sequentialWrite || phase == BenchmarkPhase::sequentialRead;
  }
  friend bool operator==(const BenchmarkState&, const BenchmarkState&) = default;
};

// The disks and volumes as the tab sees them. Immutable: every change makes a new value.
struct DiskUtilityState {
  QList<PhysicalDisk> disks;
  bool isLoadingDisks = false;
  std::optional<Volume> selectedVolume;
  BenchmarkState benchmark;
  WipeState wipe;
  std::optional<native::NativeResult> error;  // of the last list request or volume action
};

}  // namespace zt::app::files
