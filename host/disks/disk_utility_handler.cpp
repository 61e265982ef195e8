#include "disks/disk_utility_handler.h"

#include "benchmark/disk_benchmark.h"
#include "channels/background.h"
#include "channels/channel_args.h"
#include "channels/result_map.h"

namespace zt::host {

namespace {

constexpr qint64 kDefaultBenchmarkMiB = 1024;

QVariantMap unknownDeviceResult() {
  return invalidArgumentsResult(QStringLiteral("Unknown deviceNode"));
}

QVariantMap unknownMountPointResult() {
  return invalidArgumentsResult(QStringLiteral("Unknown mountPoint"));
}

// A tool's plain success ("done") as the action's own code, with the volume's name.
QVariantMap namedSuccess(QVariantMap answer, const QString& code, const QString& name) {
  if (!answer.value(QStringLiteral("success")).toBool() ||
      answer.value(QStringLiteral("code")).toString() != QLatin1String("done")) {
    return answer;
  }
  answer.insert(QStringLiteral("code"), code);
  if (!name.isEmpty()) answer.insert(QStringLiteral("arg"), name);
  return answer;
}

// The free-space erase levels: 0 zero fill, 1 random fill, 2 DoD, 3 Gutmann.
constexpr qint64 kLowestWipeLevel = 0;
constexpr qint64 kHighestWipeLevel = 3;

}  // namespace

DiskUtilityHandler::DiskUtilityHandler(std::shared_ptr<DiskSource> source,
                                       BenchmarkRunner benchmark)
    : source_(std::move(source)),
      benchmark_(benchmark ? std::move(benchmark) : BenchmarkRunner(runDiskBenchmark)) {}

void DiskUtilityHandler::route(const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
  const QString& method = call.method;
  const QVariant& args = call.arguments;
  if (method == QLatin1String("listDisks")) {
    handleListDisks(result);
  } else if (method == QLatin1String("getVolumeInfo")) {
    if (const auto node = textArg(args, QStringLiteral("deviceNode"))) {
      handleGetVolumeInfo(*node, result);
    } else {
      result.success();
    }
  } else if (method == QLatin1String("mountVolume") || method == QLatin1String("unmountVolume") ||
             method == QLatin1String("ejectDisk")) {
    const auto node = textArg(args, QStringLiteral("deviceNode"));
    if (!node) {
      result.success(invalidArgumentsResult(QStringLiteral("Missing deviceNode")));
    } else if (method == QLatin1String("mountVolume")) {
      handleMountVolume(*node, result);
    } else if (method == QLatin1String("unmountVolume")) {
      handleUnmountVolume(*node, result);
    } else {
      handleEjectDisk(*node, result);
    }
  } else if (method == QLatin1String("wipeFreeSpace")) {
    const auto mountPoint = textArg(args, QStringLiteral("mountPoint"));
    const auto level = intArg(args, QStringLiteral("level"));
    if (!mountPoint || !level) {
      result.success(invalidArgumentsResult(QStringLiteral("Missing parameters")));
    } else if (*level < kLowestWipeLevel || *level > kHighestWipeLevel) {
      // Never a level other than the one the user chose.
      result.success(invalidArgumentsResult(QStringLiteral("Invalid level")));
    } else {
      handleWipeFreeSpace(*mountPoint, *level, result);
    }
  } else if (method == QLatin1String("runBenchmark")) {
    const auto mountPoint = textArg(args, QStringLiteral("mountPoint"));
    if (!mountPoint) {
      result.success(invalidArgumentsResult(QStringLiteral("Missing mountPoint")));
    } else {
      handleRunBenchmark(*mountPoint,
                         intArg(args, QStringLiteral("fileSizeMB")).value_or(kDefaultBenchmarkMiB),
                         result);
    }
  } else if (method == QLatin1String("cancelBenchmark")) {
    handleCancelBenchmark(result);
  } else {
    result.notImplemented();
  }
}

void DiskUtilityHandler::handleListDisks(const zmkit::MethodResult& result) {
  // A listing that could not be read is an error with its reason, never an empty list.
  std::weak_ptr<DiskUtilityHandler> weak = weak_from_this();
  hostPool().start([weak, result] {
    const auto self = weak.lock();
    if (!self) {
      result.success(QVariantList());
      return;
    }
    const DiskListing listing = self->source_->readDisks();
    if (listing.failed()) {
      result.error(listing.failure.value(QStringLiteral("code")).toString(),
                   listing.failure.value(QStringLiteral("message")).toString(), listing.failure);
    } else {
      result.success(listing.disks);
    }
  });
}

void DiskUtilityHandler::handleGetVolumeInfo(const QString& deviceNode,
                                             const zmkit::MethodResult& result) {
  answerOnBackground(weak_from_this(), result, QVariant(), [deviceNode](DiskUtilityHandler& self) {
    if (!listedDeviceNodes(self.source_->listDisks()).contains(deviceNode)) return QVariantMap();
    return self.source_->volumeInfo(deviceNode);
  });
}

void DiskUtilityHandler::runVolumeAction(const QString& deviceNode, VolumeAction action,
                                         const QString& successCode,
                                         const zmkit::MethodResult& result) {
  answerOnBackground(weak_from_this(), result, noResponseResult(),
                     [deviceNode, action, successCode](DiskUtilityHandler& self) {
                       // Only a device of the current listing reaches the tool.
                       const DiskListing listing = self.source_->readDisks();
                       if (listing.failed()) return listing.failure;
                       if (!listedDeviceNodes(listing.disks).contains(deviceNode))
                         return unknownDeviceResult();
                       return namedSuccess(((*self.source_).*action)(deviceNode), successCode,
                                           listedName(listing.disks, deviceNode));
                     });
}

void DiskUtilityHandler::handleMountVolume(const QString& deviceNode,
                                           const zmkit::MethodResult& result) {
  runVolumeAction(deviceNode, &DiskSource::mount, QStringLiteral("volumeMounted"), result);
}

void DiskUtilityHandler::handleUnmountVolume(const QString& deviceNode,
                                             const zmkit::MethodResult& result) {
  runVolumeAction(deviceNode, &DiskSource::unmount, QStringLiteral("volumeUnmounted"), result);
}

void DiskUtilityHandler::handleEjectDisk(const QString& deviceNode,
                                         const zmkit::MethodResult& result) {
  runVolumeAction(deviceNode, &DiskSource::eject, QStringLiteral("diskEjected"), result);
}

void DiskUtilityHandler::handleWipeFreeSpace(const QString& mountPoint, qint64 level,
                                             const zmkit::MethodResult& result) {
  answerOnBackground(weak_from_this(), result, noResponseResult(),
                     [mountPoint, level](DiskUtilityHandler& self) {
                       if (!listedMountPoints(self.source_->listDisks()).contains(mountPoint))
                         return unknownMountPointResult();
                       return self.source_->wipeFreeSpace(mountPoint, level);
                     });
}

void DiskUtilityHandler::handleRunBenchmark(const QString& mountPoint, qint64 fileSizeMB,
                                            const zmkit::MethodResult& result) {
  if (fileSizeMB <= 0) {
    result.success(invalidArgumentsResult(QStringLiteral("Invalid fileSizeMB")));
    return;
  }
  auto cancelFlag = std::make_shared<std::atomic<bool>>(false);
  {
    std::lock_guard lock(benchmarkMutex_);
    if (activeBenchmark_) {
      result.success(resultMap(false, QStringLiteral("benchmarkBusy"),
                               QStringLiteral("A benchmark is already running")));
      return;
    }
    activeBenchmark_ = cancelFlag;
  }
  std::weak_ptr<DiskUtilityHandler> weak = weak_from_this();
  hostPool().start([weak, result, mountPoint, fileSizeMB, cancelFlag] {
    auto self = weak.lock();
    if (!self) {
      result.success(noResponseResult());
      return;
    }
    QVariantMap answer;
    if (!listedMountPoints(self->source_->listDisks()).contains(mountPoint)) {
      answer = unknownMountPointResult();
    } else {
      answer = self->benchmark_(mountPoint, fileSizeMB, *cancelFlag);
    }
    {
      std::lock_guard lock(self->benchmarkMutex_);
      if (self->activeBenchmark_ == cancelFlag) self->activeBenchmark_.reset();
    }
    result.success(answer);
  });
}

void DiskUtilityHandler::handleCancelBenchmark(const zmkit::MethodResult& result) {
  {
    std::lock_guard lock(benchmarkMutex_);
    if (activeBenchmark_) *activeBenchmark_ = true;
  }
  result.success();
}

}  // namespace zt::host
