#include "features/files/state/disk_utility_notifier.h"

#include "core/log/error_text.h"
#include "core/native/platform_error.h"
#include "features/tools/state/disk_bench_notifier.h"

namespace zt::app::files {

namespace {

using native::NativeResult;

// The failed result of whatever the running catch block caught.
NativeResult caughtResult() {
  try {
    throw;
  } catch (const native::PlatformError& error) {
    return NativeResult::exception(error);
  } catch (...) {
    return NativeResult::exception(exceptionText(std::current_exception()));
  }
}

NativeResult resultOf(const QVariantMap& answer) {
  if (std::optional<NativeResult> result = NativeResult::fromMap(answer)) return *result;
  return NativeResult::exception(QStringLiteral("The host's answer could not be read"));
}

std::optional<Volume> listedVolume(const QList<PhysicalDisk>& disks, const QString& deviceNode) {
  for (const PhysicalDisk& disk : disks) {
    for (const Volume& volume : disk.volumes) {
      if (volume.deviceNode == deviceNode) return volume;
    }
  }
  return std::nullopt;
}

std::optional<Volume> firstMountedUserVolume(const QList<PhysicalDisk>& disks) {
  for (const PhysicalDisk& disk : disks) {
    for (const Volume& volume : disk.volumes) {
      if (volume.isMounted && !volume.isSystemRole()) return volume;
    }
  }
  return std::nullopt;
}

QString benchErrorName(tools::BenchError error) {
  switch (error) {
    case tools::BenchError::noDirectory:
      return QStringLiteral("noDirectory");
    case tools::BenchError::permissionDenied:
      return QStringLiteral("permissionDenied");
    case tools::BenchError::notEnoughSpace:
      return QStringLiteral("notEnoughSpace");
    case tools::BenchError::failed:
      break;
  }
  return QStringLiteral("failed");
}

// Why a run ended without figures: the benchmark's detail, else its error kind, else
// "stopped" (a cancel, or a start refused because the benchmark was busy).
QString stopMessage(const tools::BenchState& bench) {
  if (bench.errorDetail && !bench.errorDetail->isEmpty()) return *bench.errorDetail;
  if (bench.error) return benchErrorName(*bench.error);
  return QStringLiteral("stopped");
}

BenchmarkResult benchmarkResultOf(const tools::BenchResult& result) {
  return {result.seqWriteMBps, result.seqReadMBps, result.randWriteIops, result.randReadIops,
          result.throughCache};
}

// Ends a connection when it goes out of scope.
struct ConnectionScope {
  QMetaObject::Connection connection;
  ~ConnectionScope() { QObject::disconnect(connection); }
};

}  // namespace

DiskUtilityNotifier::DiskUtilityNotifier(native::DiskUtilityChannel channel, int speedTestSizeMb,
                                         QObject* parent)
    : QObject(parent), channel_(channel), speedTestSizeMb_(speedTestSizeMb) {}

DiskUtilityNotifier::~DiskUtilityNotifier() { *alive_ = false; }

void DiskUtilityNotifier::publish(DiskUtilityState state) {
  state_ = std::move(state);
  emit stateChanged();
}

QFuture<void> DiskUtilityNotifier::loadDisks() { return startLoad(true); }

QFuture<void> DiskUtilityNotifier::startLoad(bool pickFirst) {
  DiskUtilityState next = state_;
  next.isLoadingDisks = true;
  next.error.reset();
  next.errorDeviceNode.clear();
  next.notice.reset();
  publish(std::move(next));
  return loadFlow(pickFirst).future();
}

LoopTask<> DiskUtilityNotifier::loadFlow(bool pickFirst) {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<QList<PhysicalDisk>> disks;
  std::optional<NativeResult> failure;
  try {
    const QFuture<QVariantList> listing = channel_.listDisks();
    const QVariantList maps = co_await awaitFuture(listing);
    if (!*alive) co_return;
    QList<PhysicalDisk> read;
    for (const QVariant& map : maps) read.append(PhysicalDisk::fromMap(map.toMap()));
    disks = std::move(read);
  } catch (...) {
    failure = caughtResult();
  }
  if (failure) {
    failure->log(QStringLiteral("list"));
    if (!*alive) co_return;
    DiskUtilityState next = state_;
    next.isLoadingDisks = false;
    next.error = failure;
    publish(std::move(next));
    co_return;
  }
  DiskUtilityState next = state_;
  next.disks = *disks;
  next.isLoadingDisks = false;
  // The details follow the listing: a volume mounted or unmounted since it was chosen shows its
  // mount point, usage and actions as they are now, and one that is gone is no longer shown.
  if (next.selectedVolume) {
    next.selectedVolume = listedVolume(next.disks, next.selectedVolume->deviceNode);
  }
  if (!next.selectedVolume && pickFirst) {
    next.selectedVolume = firstMountedUserVolume(next.disks);
  }
  publish(std::move(next));
}

void DiskUtilityNotifier::selectVolume(const Volume& volume) {
  DiskUtilityState next = state_;
  next.selectedVolume = volume;
  publish(std::move(next));
}

QFuture<void> DiskUtilityNotifier::mountVolume(const QString& deviceNode) {
  return startAction(VolumeActionKind::mount, deviceNode,
                     [this, deviceNode] { return channel_.mountVolume(deviceNode); });
}

QFuture<void> DiskUtilityNotifier::unmountVolume(const QString& deviceNode) {
  return startAction(VolumeActionKind::unmount, deviceNode,
                     [this, deviceNode] { return channel_.unmountVolume(deviceNode); });
}

QFuture<void> DiskUtilityNotifier::ejectDisk(const QString& deviceNode) {
  return startAction(VolumeActionKind::eject, deviceNode,
                     [this, deviceNode] { return channel_.ejectDisk(deviceNode); });
}

// One volume action at a time: a second press while the host runs its tool starts nothing.
QFuture<void> DiskUtilityNotifier::startAction(VolumeActionKind kind, const QString& deviceNode,
                                               HostCall call) {
  if (state_.runningAction) return QtFuture::makeReadyFuture();
  DiskUtilityState next = state_;
  next.runningAction = RunningVolumeAction{kind, deviceNode};
  next.error.reset();
  next.errorDeviceNode.clear();
  next.notice.reset();
  publish(std::move(next));
  return actionFlow(kind, deviceNode, std::move(call)).future();
}

LoopTask<> DiskUtilityNotifier::actionFlow(VolumeActionKind kind, QString deviceNode,
                                           HostCall call) {
  const std::shared_ptr<bool> alive = alive_;
  const bool ejects = kind == VolumeActionKind::eject;
  const QString verb = kind == VolumeActionKind::mount     ? QStringLiteral("mount ")
                       : kind == VolumeActionKind::unmount ? QStringLiteral("unmount ")
                                                           : QStringLiteral("eject ");
  NativeResult result;
  try {
    const QFuture<QVariantMap> acting = call();
    const QVariantMap answer = co_await awaitFuture(acting);
    result = resultOf(answer);
  } catch (...) {
    result = caughtResult();
  }
  result.log(verb + deviceNode);
  if (!*alive) co_return;
  // An ejected disk is gone: nothing is selected afterwards, and no other volume takes its
  // place by itself.
  const bool ejected = result.success && ejects;
  {
    DiskUtilityState next = state_;
    next.runningAction.reset();
    if (ejected) next.selectedVolume.reset();
    publish(std::move(next));
  }
  const QFuture<void> reloading = startLoad(!ejected);
  co_await awaitFuture(reloading);
  if (!*alive) co_return;
  // After the reload, which clears the last outcome; told with the volume it concerns.
  DiskUtilityState next = state_;
  if (result.success) {
    next.notice = VolumeActionNotice{deviceNode, result};
  } else {
    next.error = result;
    next.errorDeviceNode = deviceNode;
  }
  publish(std::move(next));
}

QFuture<void> DiskUtilityNotifier::wipeFreeSpace(const QString& mountPoint, WipeLevel level) {
  if (state_.wipe.isRunning) return QtFuture::makeReadyFuture();
  DiskUtilityState next = state_;
  next.wipe = WipeState{true, false, std::nullopt};
  publish(std::move(next));
  return wipeFlow(mountPoint, level).future();
}

LoopTask<> DiskUtilityNotifier::wipeFlow(QString mountPoint, WipeLevel level) {
  const std::shared_ptr<bool> alive = alive_;
  NativeResult result;
  try {
    const QFuture<QVariantMap> wiping = channel_.wipeFreeSpace(mountPoint, wipeLevelNumber(level));
    const QVariantMap answer = co_await awaitFuture(wiping);
    if (!*alive) co_return;
    result = resultOf(answer);
  } catch (...) {
    result = caughtResult();
  }
  result.log(QStringLiteral("wipe free space ") + mountPoint);
  if (!*alive) co_return;
  DiskUtilityState next = state_;
  next.wipe = WipeState{false, result.success,
                        result.success ? std::nullopt : std::optional<NativeResult>(result)};
  publish(std::move(next));
}

void DiskUtilityNotifier::resetWipe() {
  DiskUtilityState next = state_;
  next.wipe = WipeState{};
  publish(std::move(next));
}

QFuture<void> DiskUtilityNotifier::runBenchmark(const QString& volumePath) {
  if (state_.benchmark.isRunning()) return QtFuture::makeReadyFuture();
  benchmarkPath_ = volumePath;
  publishBenchmark(
      BenchmarkState{BenchmarkPhase::sequentialWrite, std::nullopt, std::nullopt, volumePath});
  return benchmarkFlow(volumePath, ++benchmarkRuns_).future();
}

LoopTask<> DiskUtilityNotifier::benchmarkFlow(QString volumePath, int run) {
  const std::shared_ptr<bool> alive = alive_;
  const QString label = QStringLiteral("benchmark ") + volumePath;
  // Borrowed for the length of the run; the frame gives it back when the run ends.
  const std::shared_ptr<tools::DiskBenchNotifier> bench = tools::acquireDiskBench();
  const ConnectionScope following{
      connect(bench.get(), &tools::DiskBenchNotifier::stateChanged, this,
              [this, source = bench.get(), run] { followBench(source->state(), run); })};
  std::optional<NativeResult> failure;
  try {
    bench->setVolumePath(volumePath);
    bench->setTestSize(speedTestSizeMb_);
    const QFuture<void> running = bench->runBenchmark();
    co_await awaitFuture(running);
    if (!*alive) co_return;
  } catch (...) {
    failure = caughtResult();
  }
  if (failure) {
    failure->log(label);
    if (!*alive || run != benchmarkRuns_) co_return;
    publishBenchmark(BenchmarkState{BenchmarkPhase::idle, std::nullopt, failure, benchmarkPath_});
    co_return;
  }
  finishBenchmark(bench->state(), label, run);
}

void DiskUtilityNotifier::followBench(const tools::BenchState& bench, int run) {
  if (!bench.isRunning || run != benchmarkRuns_) return;
  const BenchmarkPhase phase = bench.phase == tools::BenchPhase::seqWrite
                                   ? BenchmarkPhase::sequentialWrite
                                   : BenchmarkPhase::sequentialRead;
  publishBenchmark(BenchmarkState{phase, std::nullopt, std::nullopt, benchmarkPath_});
}

void DiskUtilityNotifier::finishBenchmark(const tools::BenchState& bench, const QString& label,
                                          int run) {
  std::optional<NativeResult> error;
  if (!bench.result) {
    const NativeResult stopped =
        NativeResult::exception(QStringLiteral("Bad state: ") + stopMessage(bench));
    stopped.log(label);
    // A cancelled run, or one the busy benchmark never started, shows no failure.
    if (bench.error) error = stopped;
  }
  if (run != benchmarkRuns_) return;
  if (bench.result) {
    publishBenchmark(BenchmarkState{BenchmarkPhase::complete, benchmarkResultOf(*bench.result),
                                    std::nullopt, benchmarkPath_});
  } else {
    BenchmarkState stopped{BenchmarkPhase::idle, std::nullopt, error, benchmarkPath_};
    stopped.refusedForSpace = bench.error == tools::BenchError::notEnoughSpace;
    stopped.shortage = bench.shortage;
    publishBenchmark(stopped);
  }
}

void DiskUtilityNotifier::cancelBenchmark() {
  // The cancelled run is disowned: whatever it reports later leaves the state alone.
  ++benchmarkRuns_;
  tools::acquireDiskBench()->cancel();
  publishBenchmark(BenchmarkState{});
}

void DiskUtilityNotifier::resetBenchmark() { publishBenchmark(BenchmarkState{}); }

void DiskUtilityNotifier::publishBenchmark(BenchmarkState benchmark) {
  if (benchmark == state_.benchmark) return;
  DiskUtilityState next = state_;
  next.benchmark = std::move(benchmark);
  publish(std::move(next));
}

void DiskUtilityNotifier::clearError() {
  DiskUtilityState next = state_;
  next.error.reset();
  next.errorDeviceNode.clear();
  next.notice.reset();
  publish(std::move(next));
}

}  // namespace zt::app::files
