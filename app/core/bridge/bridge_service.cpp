#include "core/bridge/bridge_service.h"

#include "core/bridge/bridge_errors.h"
#include "core/bridge/core_lib.h"
#include "core/bridge/core_library_locator.h"
#include "core/bridge/progress_drain.h"
#include "core/deletion_log/deletion_log.h"

namespace zt::app {
namespace {

QFuture<void> doInitialize() {
  try {
    return CoreLib::instance().init(loadNativeLibrary());
  } catch (...) {
    return failedFuture(std::current_exception());
  }
}

// The installed CoreLibApi (the not-initialised BridgeStateError without one), as the
// client functions reach it.
CoreLibApi& coreApi() { return CoreLib::instance().api(); }

// Completes on the event loop: the continuation runs where the source completes.
template <class T, class Function>
QFuture<T> afterSuccess(QFuture<T> source, Function onSuccess) {
  return source.then([onSuccess](T value) {
    onSuccess(value);
    return value;
  });
}

QStringList junkItemPaths(const JunkFileEntry& item) {
  QStringList paths{item.path()};
  paths += item.paths();
  return paths;
}

}  // namespace

QFuture<void> BridgeService::initialize() {
  static std::optional<QFuture<void>> memo;
  if (!memo) memo = doInitialize();
  return *memo;
}

QFuture<ScanResultData> BridgeService::scanJunkFilesReporting(JunkScanReportingRequest request) {
  auto stream = coreApi().scanJunkFilesReporting(request.categories, request.minAgeHours,
                                                 request.includeHidden, request.downloadsOldDays,
                                                 request.cancelToken.value_or(0));
  ProgressDrain<JunkScanProgressData, ScanResultData> drain;
  drain.resultOf = [](const JunkScanProgressData& item) { return item.result(); };
  drain.onProgress = request.onProgress;
  drain.onFinal = std::move(request.onProgress);
  drain.missingResultMessage = QStringLiteral("The core ended a scan without its result");
  return drainProgressStream(std::move(stream), std::move(drain));
}

QFuture<ScanResultData> BridgeService::scanJunkFiles(const JunkScanRequest& request) {
  return coreApi().scanJunkFiles(request.categories, request.minAgeHours, request.includeHidden,
                                 request.downloadsOldDays);
}

QFuture<CleanResultData> BridgeService::cleanJunkFiles(CleanRequest request) {
  auto stream =
      coreApi().cleanJunkFiles(request.paths, request.toTrash, request.cancelToken.value_or(0));
  ProgressDrain<CleanProgressData, CleanResultData> drain;
  drain.resultOf = [](const CleanProgressData& item) { return item.result(); };
  drain.onProgress = std::move(request.onProgress);
  drain.missingResultMessage = QStringLiteral("The core ended a clean without its result");
  drain.onResult = [action = request.action, source = request.source](const CleanResultData& r) {
    DeletionLog::record(action, r.failures(), r.removedPaths(), source, r.movedToTrash(),
                        r.stoppedPath());
  };
  drain.onFailure = [action = request.action, source = request.source, toTrash = request.toTrash](
                        const std::exception_ptr& error,
                        const std::optional<CleanProgressData>& last) {
    DeletionLog::recordFailedClean(action, source, toTrash, last ? last->itemsDone() : 0,
                                   last ? saturatedToSigned(last->bytesFreed()) : 0,
                                   bridgeErrorText(error));
  };
  return drainProgressStream(std::move(stream), std::move(drain));
}

QFuture<QList<IdleProjectData>> BridgeService::scanProjects(ProjectScanRequest request) {
  auto stream =
      coreApi().scanProjects(request.roots, request.idleDays, request.cancelToken.value_or(0));
  ProgressDrain<ProjectScanProgressData, QList<IdleProjectData>> drain;
  drain.resultOf = [](const ProjectScanProgressData& item) { return item.projects(); };
  drain.onProgress = std::move(request.onProgress);
  drain.missingResultMessage = QStringLiteral("The core ended a project scan without its result");
  return drainProgressStream(std::move(stream), std::move(drain));
}

QFuture<DuplicateScanResultData> BridgeService::findDuplicates(
    const DuplicateScanRequest& request) {
  return coreApi().findDuplicates(request.path,
                                  static_cast<quint64>(qMax<qint64>(request.minSizeBytes, 0)),
                                  request.includeHidden);
}

QFuture<LargeFileScanData> BridgeService::scanLargeFiles(const QString& root, qint64 minSizeBytes) {
  return coreApi().scanLargeFiles(root, static_cast<quint64>(qMax<qint64>(minSizeBytes, 0)));
}

QFuture<ToolCommandResultData> BridgeService::runToolCommand(const JunkFileEntry& item,
                                                             const QString& label,
                                                             std::optional<quint64> cancelToken) {
  if (!item.toolCommand()) {
    throw BridgeArgumentError(QStringLiteral("The junk item ") + item.path() +
                              QStringLiteral(" is not removed by a tool command"));
  }
  QFuture<ToolCommandResultData> running =
      cancelToken ? coreApi().runToolCommandCancellable(*item.toolCommand(), *cancelToken)
                  : coreApi().runToolCommand(*item.toolCommand());
  return afterSuccess(
      std::move(running), [label, paths = junkItemPaths(item)](const ToolCommandResultData& r) {
        std::optional<QString> failure;
        if (!r.succeeded()) failure = r.failureCode().value_or(QStringLiteral("failed"));
        DeletionLog::recordCommand(label, r.command(), r.detail(), r.exitCode(), failure,
                                   saturatedToSigned(r.reclaimedBytes()), paths);
      });
}

QFuture<UninstallResultData> BridgeService::uninstallApp(const QString& appName,
                                                         const QString& appPath,
                                                         const QStringList& leftoverPaths,
                                                         bool toTrash) {
  const QString action =
      appName.isEmpty() ? QStringLiteral("Uninstall") : QStringLiteral("Uninstall ") + appName;
  return afterSuccess(coreApi().uninstallApp(appName, appPath, leftoverPaths, toTrash),
                      [action](const UninstallResultData& r) {
                        DeletionLog::recordUninstall(action, r.failures(), r.removedPaths(),
                                                     r.movedToTrash(), r.removedPackage(),
                                                     r.removalCommand());
                      });
}

QFuture<EmptyTrashData> BridgeService::emptyTrash() {
  return afterSuccess(coreApi().emptyTrash(), [](const EmptyTrashData& r) {
    DeletionLog::record(QStringLiteral("Empty Trash"), r.failures(), r.removedPaths(),
                        QStringLiteral("Maintenance"), false);
  });
}

}  // namespace zt::app
