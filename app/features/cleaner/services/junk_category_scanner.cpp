#include "features/cleaner/services/junk_category_scanner.h"

#include <algorithm>

#include "core/log/error_text.h"
#include "core/log/log.h"

namespace zt::app::cleaner {

namespace {

const QString kScanTag = QStringLiteral("JunkScan");
constexpr int kMinAgeHours = 1;

QFuture<QList<JunkFile>> nothingFound(int) { return readyFuture(QList<JunkFile>()); }

// Logs a source that could not be read and tells the scan's owner.
void reportFailed(ScanCategory category, const QString& failure,
                  const std::function<void(const QString&)>& onFailed) {
  Log::warning(QStringLiteral("Scan of ") + categoryIdentifier(category) +
                   QStringLiteral(" failed: ") + failure,
               kScanTag);
  if (onFailed) onFailed(failure);
}

QString normalised(QString path) {
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

}  // namespace

JunkCategoryScanner::JunkCategoryScanner(JunkCore& core, CleanerPreferences& preferences,
                                         InterfaceCacheScan cloudCaches,
                                         InterfaceCacheScan devToolCaches,
                                         OpenBrowserGuard openBrowsers)
    : core_(core),
      preferences_(preferences),
      cloudCaches_(cloudCaches ? std::move(cloudCaches) : InterfaceCacheScan(nothingFound)),
      devToolCaches_(devToolCaches ? std::move(devToolCaches) : InterfaceCacheScan(nothingFound)),
      openBrowsers_(std::move(openBrowsers)) {}

QFuture<QList<CategoryResult>> JunkCategoryScanner::scanCategory(ScanCategory category,
                                                                 int downloadsOldDays,
                                                                 bool includeHidden,
                                                                 CategoryScanOptions options) {
  if (options.stopped) {
    return scanInZone(category, downloadsOldDays, includeHidden, std::move(options)).future();
  }
  return scan(category, downloadsOldDays, includeHidden, std::move(options)).future();
}

LoopTask<QList<CategoryResult>> JunkCategoryScanner::scanInZone(ScanCategory category,
                                                                int downloadsOldDays,
                                                                bool includeHidden,
                                                                CategoryScanOptions options) {
  const ScanStopZone zone(std::move(options.stopped));
  options.stopped = {};
  const QFuture<QList<CategoryResult>> inner =
      scan(category, downloadsOldDays, includeHidden, std::move(options)).future();
  QList<CategoryResult> results = co_await awaitFuture(inner);
  co_return results;
}

LoopTask<QList<CategoryResult>> JunkCategoryScanner::scan(ScanCategory category,
                                                          int downloadsOldDays, bool includeHidden,
                                                          CategoryScanOptions options) {
  const QFuture<QList<CategoryResult>> found =
      scanSources(category, downloadsOldDays, includeHidden, std::move(options)).future();
  QList<CategoryResult> results = co_await awaitFuture(found);
  const QFuture<QList<CategoryResult>> guarded = withoutOpenBrowsers(std::move(results)).future();
  QList<CategoryResult> kept = co_await awaitFuture(guarded);
  co_return kept;
}

// The running browsers are asked only when something lies in a browser's folder at all.
LoopTask<QList<CategoryResult>> JunkCategoryScanner::withoutOpenBrowsers(
    QList<CategoryResult> results) {
  if (!openBrowsers_) co_return results;
  const QList<BrowserFolder> folders = openBrowsers_.folders();
  const bool touched = std::any_of(results.begin(), results.end(), [&](const CategoryResult& r) {
    return anyInBrowserFolders(r.files, folders);
  });
  if (!touched) co_return results;
  std::optional<QList<BrowserFolder>> held;
  try {
    const QFuture<std::optional<QList<BrowserFolder>>> asked = openBrowsers_.heldFolders();
    held = co_await awaitFuture(asked);
  } catch (...) {
    held.reset();  // not known: every browser counts as running
  }
  for (CategoryResult& result : results) {
    leaveOutOpenBrowsers(result, held.value_or(folders), held.has_value());
  }
  co_return results;
}

LoopTask<QList<CategoryResult>> JunkCategoryScanner::scanSources(ScanCategory category,
                                                                 int downloadsOldDays,
                                                                 bool includeHidden,
                                                                 CategoryScanOptions options) {
  QList<CategoryResult> results;
  if (scanStopped()) co_return results;
  if (category == ScanCategory::cloudStorage) {
    const QFuture<std::optional<QList<JunkFile>>> cloud =
        shielded(category, cloudCaches_, options.onFailed).future();
    const std::optional<QList<JunkFile>> items = co_await awaitFuture(cloud);
    if (items && !items->isEmpty()) results.append(resultOf(category, *items));
    co_return results;
  }
  if (category == ScanCategory::devEnvironments) {
    try {
      core_.setCleanerProjectRoots(preferences_.projectRoots());
    } catch (const std::exception& e) {
      Log::debug(QStringLiteral("The project folders did not reach the core: ") +
                     QString::fromUtf8(e.what()),
                 QStringLiteral("JunkCategoryScanner"));
    }
  }
  const QFuture<std::optional<ScanResultData>> asked =
      askCore(category, downloadsOldDays, includeHidden, options).future();
  const std::optional<ScanResultData> answer = co_await awaitFuture(asked);
  if (answer) {
    for (const CategoryScanResult& record : answer->categories()) {
      const std::optional<ScanCategory> known = categoryFromIdentifier(record.category());
      if (!known) continue;
      CategoryResult result{*known, {}, saturatedToSigned(record.totalBytes()), {}};
      for (const JunkFileEntry& entry : record.files())
        result.files.append(junkFileFromEntry(entry));
      for (const JunkNoteEntry& entry : record.notes())
        result.notes.append(junkNoteFromEntry(entry));
      results.append(result);
    }
  }
  if (category != ScanCategory::devTools || scanStopped()) co_return results;

  const QFuture<std::optional<QList<JunkFile>>> local =
      shielded(category, devToolCaches_, options.onFailed).future();
  const std::optional<QList<JunkFile>> interfaceItems = co_await awaitFuture(local);
  if (!interfaceItems || interfaceItems->isEmpty()) co_return results;
  auto coreResult = std::find_if(results.begin(), results.end(), [](const CategoryResult& r) {
    return r.category == ScanCategory::devTools;
  });
  QList<JunkFile> extra = *interfaceItems;
  if (coreResult != results.end()) extra = withoutCovered(extra, coreResult->files);
  const CategoryResult fromInterface = resultOf(ScanCategory::devTools, extra);
  if (fromInterface.files.isEmpty()) co_return results;
  if (coreResult == results.end()) {
    results.append(fromInterface);
  } else {
    coreResult->files.append(fromInterface.files);
    coreResult->bytes += fromInterface.bytes;
  }
  co_return results;
}

LoopTask<std::optional<ScanResultData>> JunkCategoryScanner::askCore(
    ScanCategory category, int downloadsOldDays, bool includeHidden,
    const CategoryScanOptions& options) {
  const QStringList keys{categoryIdentifier(category)};
  const auto days = static_cast<quint32>(std::max(downloadsOldDays, 0));
  std::exception_ptr failure;
  QFuture<ScanResultData> pending;
  if (!options.onProgress && !options.cancelToken) {
    const JunkScanRequest request{keys, days, includeHidden, kMinAgeHours};
    pending = core_.scanJunkFiles(request);
  } else {
    JunkScanReportingRequest request{keys, kMinAgeHours,       includeHidden,
                                     days, options.onProgress, options.cancelToken};
    pending = core_.scanJunkFilesReporting(std::move(request));
  }
  try {
    ScanResultData data = co_await awaitFuture(pending);
    std::optional<ScanResultData> answer = std::move(data);
    co_return answer;
  } catch (...) {
    failure = std::current_exception();
  }
  reportFailed(category, exceptionText(failure), options.onFailed);
  co_return std::nullopt;
}

LoopTask<std::optional<QList<JunkFile>>> JunkCategoryScanner::shielded(
    ScanCategory category, InterfaceCacheScan scan, std::function<void(const QString&)> onFailed) {
  std::exception_ptr failure;
  const QFuture<QList<JunkFile>> pending = scan(kMinAgeHours);
  try {
    QList<JunkFile> items = co_await awaitFuture(pending);
    std::optional<QList<JunkFile>> answer = std::move(items);
    co_return answer;
  } catch (...) {
    failure = std::current_exception();
  }
  reportFailed(category, exceptionText(failure), onFailed);
  co_return std::nullopt;
}

CategoryResult JunkCategoryScanner::resultOf(ScanCategory category, const QList<JunkFile>& items) {
  qint64 bytes = 0;
  for (const JunkFile& item : items) bytes += item.size;
  return CategoryResult{category, items, bytes, {}};
}

QList<JunkFile> JunkCategoryScanner::withoutCovered(const QList<JunkFile>& files,
                                                    const QList<JunkFile>& coreFiles) {
  QStringList covering;
  for (const JunkFile& file : coreFiles) covering.append(normalised(file.path));
  QList<JunkFile> kept;
  for (const JunkFile& file : files) {
    const QString path = normalised(file.path);
    const bool covered = std::any_of(covering.begin(), covering.end(), [&](const QString& p) {
      return path == p || path.startsWith(p + QLatin1Char('/'));
    });
    if (!covered) kept.append(file);
  }
  return kept;
}

}  // namespace zt::app::cleaner
