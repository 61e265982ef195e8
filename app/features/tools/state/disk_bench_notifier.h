#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "features/tools/models/disk_bench.h"
#include "shared/utils/loop_task.h"

namespace zt::app::tools {

struct BenchRun;

// The bytes unprivileged users may still write on the volume that holds a folder (statvfs);
// nothing when it cannot be read.
using FreeSpaceReader = std::function<std::optional<qint64>(const QString& folder)>;
std::optional<qint64> benchFreeSpace(const QString& folder);

// Measures the volume that holds a folder: a scratch file of the chosen size is written
// and read in order in 1 MiB blocks, then overwritten and read at 1,000 random 4 KiB pages,
// and removed in every outcome. Each phase runs on a worker thread with direct transfers
// (O_DIRECT), its writes synced before its clock stops; where the file system refuses
// direct transfers the data goes through the page cache, synced and dropped before reads,
// and the result says so. The scratch file is made anew (never an existing file or a link) and each
// run works through its own handle, so a cancelled run cannot reach a later run's file. A run
// starts only where the volume has room for the file and a reserve besides: it never writes a
// volume full.
class DiskBenchNotifier : public QObject {
  Q_OBJECT

 public:
  explicit DiskBenchNotifier(QObject* parent = nullptr);
  // Stops a running benchmark at its next step and removes its scratch file.
  ~DiskBenchNotifier() override;

  const BenchState& state() const { return state_; }
  void setVolumePath(const QString& path);
  void setTestSize(int sizeMb);
  // Where the free space is read from; statvfs unless a test gives figures of its own.
  void setFreeSpaceReader(FreeSpaceReader reader);
  // Ends with the run (success, failure, cancel or disposal); the outcome is in the state.
  // Does nothing while a run is under way.
  QFuture<void> runBenchmark();
  void cancel();

 signals:
  void stateChanged();

 private:
  LoopTask<void> execute(std::shared_ptr<BenchRun> run);
  void publish(BenchState next);
  void fail(BenchError error, const QString& detail);
  // No room for the scratch file; without a shortage the free space could not be read.
  void failForSpace(const std::optional<BenchShortage>& shortage);

  BenchState state_;
  std::shared_ptr<BenchRun> current_;
  FreeSpaceReader freeSpace_ = benchFreeSpace;
};

// The one benchmark its callers (the workshop tool, the disk utility's speed test) share
// while any of them holds it; a later caller after all have let go starts afresh.
std::shared_ptr<DiskBenchNotifier> acquireDiskBench();

}  // namespace zt::app::tools
