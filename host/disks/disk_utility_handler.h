#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "disks/disk_source.h"
#include "services/method_channel.h"

namespace zt::host {

// The "zelmor_tarvo/disk_utility" channel: listDisks, getVolumeInfo, mountVolume,
// unmountVolume, ejectDisk, wipeFreeSpace, runBenchmark, cancelBenchmark.
class DiskUtilityHandler : public std::enable_shared_from_this<DiskUtilityHandler> {
 public:
  using BenchmarkRunner = std::function<QVariantMap(const QString& folder, qint64 sizeMiB,
                                                    const std::atomic<bool>& cancelled)>;

  explicit DiskUtilityHandler(std::shared_ptr<DiskSource> source, BenchmarkRunner benchmark = {});

  void route(const zmkit::MethodCall& call, const zmkit::MethodResult& result);
  void handleListDisks(const zmkit::MethodResult& result);
  void handleGetVolumeInfo(const QString& deviceNode, const zmkit::MethodResult& result);
  void handleMountVolume(const QString& deviceNode, const zmkit::MethodResult& result);
  void handleUnmountVolume(const QString& deviceNode, const zmkit::MethodResult& result);
  void handleEjectDisk(const QString& deviceNode, const zmkit::MethodResult& result);
  void handleWipeFreeSpace(const QString& mountPoint, qint64 level,
                           const zmkit::MethodResult& result);
  void handleRunBenchmark(const QString& mountPoint, qint64 fileSizeMB,
                          const zmkit::MethodResult& result);
  void handleCancelBenchmark(const zmkit::MethodResult& result);

 private:
  using VolumeAction = QVariantMap (DiskSource::*)(const QString&);
  // Runs the action on a listed device; a success answers `successCode` with the name the
  // listing gives the device, so the page can say what was done to which volume.
  void runVolumeAction(const QString& deviceNode, VolumeAction action, const QString& successCode,
                       const zmkit::MethodResult& result);

  std::shared_ptr<DiskSource> source_;
  BenchmarkRunner benchmark_;
  // One benchmark at a time: the cancel flag of the run in progress, or none.
  std::mutex benchmarkMutex_;
  std::shared_ptr<std::atomic<bool>> activeBenchmark_;
};

}  // namespace zt::host
