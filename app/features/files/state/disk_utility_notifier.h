#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>

#include "core/native/native_channels.h"
#include "features/files/state/disk_utility_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::tools {
struct BenchState;
}

namespace zt::app::files {

// The size of the speed test's scratch file.
inline constexpr int kSpeedTestSizeMb = 256;

// The disk utility: the host's disks and volumes, the selected volume, mount, unmount,
// eject, the free-space wipe and the drive speed test, which borrows the workshop's disk
// benchmark for the length of a run. Every host answer is logged under "DiskUtility"; a
// failure is kept for the tab. Lives for the whole run.
class DiskUtilityNotifier : public QObject {
  Q_OBJECT
 public:
  explicit DiskUtilityNotifier(native::DiskUtilityChannel channel,
                               int speedTestSizeMb = kSpeedTestSizeMb, QObject* parent = nullptr);
  ~DiskUtilityNotifier() override;

  const DiskUtilityState& state() const { return state_; }

  // Lists the disks afresh; the selected volume takes its new record (or is no longer selected
  // when gone), and with none selected the first mounted user volume is.
  QFuture<void> loadDisks();
  void selectVolume(const Volume& volume);
  // A volume action's success is kept as the notice, its failure as the error, each with the
  // device node it concerns; the listing is reloaded first.
  QFuture<void> mountVolume(const QString& deviceNode);
  QFuture<void> unmountVolume(const QString& deviceNode);
  // Ejects the disk of the selected volume; a success leaves nothing selected.
  QFuture<void> ejectDisk(const QString& deviceNode);
  // Nothing while a wipe runs.
  QFuture<void> wipeFreeSpace(const QString& mountPoint, WipeLevel level);
  void resetWipe();
  // Measures the volume that holds the folder; nothing while a speed test runs.
  QFuture<void> runBenchmark(const QString& volumePath);
  void cancelBenchmark();
  void resetBenchmark();
  // Drops the last error and the last notice.
  void clearError();

 signals:
  void stateChanged();

 private:
  using HostCall = std::function<QFuture<QVariantMap>()>;
  QFuture<void> startLoad(bool pickFirst);
  LoopTask<> loadFlow(bool pickFirst);
  QFuture<void> startAction(VolumeActionKind kind, const QString& deviceNode, HostCall call);
  LoopTask<> actionFlow(VolumeActionKind kind, QString deviceNode, HostCall call);
  LoopTask<> wipeFlow(QString mountPoint, WipeLevel level);
  LoopTask<> benchmarkFlow(QString volumePath, int run);
  void followBench(const tools::BenchState& bench, int run);
  void finishBenchmark(const tools::BenchState& bench, const QString& label, int run);
  void publishBenchmark(BenchmarkState benchmark);
  void publish(DiskUtilityState state);

  native::DiskUtilityChannel channel_;
  int speedTestSizeMb_;
  // Counts the speed tests started: a run that is no longer the latest leaves the state
  // alone (a run cancelled just before a new start ends after that start).
  int benchmarkRuns_ = 0;
  QString benchmarkPath_;  // the folder of the latest speed test
  DiskUtilityState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::files
