#include "features/cleaner/state/clean_notifier.h"

#include <QSet>
#include <algorithm>

#include "core/log/error_text.h"
#include "features/cleaner/services/cleaner_health.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {

namespace {

void addTo(CategoryTotals& totals, ScanCategory category, qint64 amount) {
  for (auto& [key, value] : totals) {
    if (key == category) {
      value += amount;
      return;
    }
  }
  totals.emplace_back(category, amount);
}

// A count as a text argument: never below zero, at most what an int holds.
int asCount(qint64 count) {
  return saturatedToInt(static_cast<quint64>(std::max<qint64>(count, 0)));
}

QString actionLabel(ScanCategory category) {
  return QStringLiteral("Junk clean (") + categoryIdentifier(category) + QLatin1Char(')');
}

}  // namespace

// The running totals of one clean.
struct CleanNotifier::Run {
  std::vector<std::pair<ScanCategory, QList<JunkFile>>> work;
  bool toTrash = true;
  qint64 processedItems = 0;
  qint64 processedBytes = 0;
  CleanSummary totals;
};

namespace {

// What became of a batch's items, each counted once as the user picked it: failed when the
// core refused or could not remove one of its paths, else removed when one of them went. An
// item the core did not reach (already gone, or a folder a stop left part way) is neither.
// Failures the core could not put to a path fail every item of the batch not removed.
struct BatchItems {
  qint64 removed = 0;
  qint64 failed = 0;
};

BatchItems itemsOf(const QList<JunkFile>& batch, const CleanResultData& result) {
  const QStringList& removedList = result.removedPaths();
  const QStringList& failedList = result.failedPaths();
  const QSet<QString> removedPaths(removedList.begin(), removedList.end());
  const QSet<QString> failedPaths(failedList.begin(), failedList.end());
  const bool unplacedFailures = qsizetype(result.failedCount()) > failedList.size();
  BatchItems items;
  for (const JunkFile& item : batch) {
    QStringList paths{item.path};
    paths += item.paths;
    const auto in = [&paths](const QSet<QString>& set) {
      return std::any_of(paths.begin(), paths.end(),
                         [&set](const QString& path) { return set.contains(path); });
    };
    if (in(failedPaths)) {
      ++items.failed;
    } else if (in(removedPaths)) {
      ++items.removed;
    } else if (unplacedFailures) {
      ++items.failed;
    }
  }
  return items;
}

}  // namespace

CleanNotifier::CleanNotifier(JunkCore& core, ScanResultsNotifier& results, ScanNotifier& scan,
                             CleanerFeedback& feedback, QObject* parent)
    : QObject(parent), core_(core), results_(results), scan_(scan), feedback_(feedback) {}

CleanNotifier::~CleanNotifier() { *alive_ = false; }

void CleanNotifier::publish(CleanState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void CleanNotifier::reset() { publish(CleanState{}); }

void CleanNotifier::cancel() {
  if (!cleaning()) return;
  stopRequested_ = true;
  if (!token_) return;
  try {
    core_.cancelScan(*token_);
  } catch (...) {
    // The batch ends on its own; the flow stops before the next one.
  }
}

QFuture<void> CleanNotifier::cleanSelected(bool toTrash) {
  const ScanResultsState& selection = results_.state();
  if (!selection.result || cleaning()) return QtFuture::makeReadyFuture();
  stopRequested_ = false;
  const QStringList paths = selection.selectedFilePaths();
  if (paths.isEmpty()) return QtFuture::makeReadyFuture();

  auto run = std::make_shared<Run>();
  run->toTrash = toTrash;
  const QSet<QString> wanted(paths.begin(), paths.end());
  qint64 selectedBytes = 0;
  for (const CategoryResult& category : selection.result->categories) {
    QList<JunkFile> items;
    for (const JunkFile& file : category.files) {
      if (!wanted.contains(file.path)) continue;
      items.append(file);
      selectedBytes += file.size;
    }
    if (!items.isEmpty()) run->work.emplace_back(category.category, items);
  }
  CleanState next;
  next.status = CleanStatus::cleaning;
  next.totalFiles = paths.size();
  next.totalBytes = selectedBytes;
  next.startedAt = QDateTime::currentDateTime();
  next.toTrash = toTrash;
  next.totalCategories = static_cast<qint64>(run->work.size());
  next.freeBefore = startupDiskFree(core_);
  publish(std::move(next));
  return cleanFlow(std::move(run)).future();
}

double CleanNotifier::progressOf(qint64 processedBytes, qint64 processedItems) const {
  if (state_.totalBytes >= 1) {
    return std::clamp(static_cast<double>(processedBytes) / state_.totalBytes, 0.0, 1.0);
  }
  if (state_.totalFiles == 0) return 0.0;
  return static_cast<double>(processedItems) / state_.totalFiles;
}

void CleanNotifier::publishTotals(const Run& run) {
  CleanState next = state_;
  next.progress = progressOf(run.processedBytes, run.processedItems);
  next.processedFiles = run.processedItems;
  next.freedBytes = run.totals.freedBytes;
  next.errorCount = run.totals.failedCount;
  publish(std::move(next));
}

void CleanNotifier::publishStep(const Run& run, ScanCategory category, const QString& path) {
  publishTotals(run);
  CleanState next = state_;
  next.currentCategory = category;
  next.currentPath = path;
  publish(std::move(next));
}

LoopTask<> CleanNotifier::cleanFlow(std::shared_ptr<Run> run) {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<QString> failure;
  try {
    token_ = core_.newScanToken();
    for (const auto& [category, items] : run->work) {
      QList<JunkFile> plain;
      QList<JunkFile> commands;
      for (const JunkFile& item : items) (item.toolCommand ? commands : plain).append(item);
      if (stopRequested_) break;
      for (qsizetype start = 0; start < plain.size() && !stopRequested_; start += kBatchSize) {
        const QFuture<void> batch =
            cleanBatch(*run, category, plain.mid(start, kBatchSize)).future();
        co_await awaitFuture(batch);
        if (!*alive) co_return;
      }
      for (const JunkFile& item : commands) {
        if (stopRequested_) break;
        const QFuture<void> command = runCommand(*run, category, item).future();
        co_await awaitFuture(command);
        if (!*alive) co_return;
      }
      if (!stopRequested_) {
        CleanState next = state_;
        next.categoriesDone += 1;
        publish(std::move(next));
      }
    }
  } catch (...) {
    failure = exceptionText(std::current_exception());
  }
  if (!*alive) co_return;
  token_.reset();

  // A clean that fails part way keeps what it did: the partial summary, an activity
  // entry with a warning, and a rescan of the categories it touched.
  // One summary for every place that tells of the clean: the result, the deletion log, the
  // activity log, the mission record and the toast.
  const CleanSummary summary = run->totals;
  CleanState next = state_;
  if (failure) {
    next.status = CleanStatus::error;
    next.errorMessage = failure;
  } else {
    next.status = stopRequested_ ? CleanStatus::cancelled : CleanStatus::complete;
    next.progress = 1.0;
  }
  next.summary = summary;
  next.finishedAt = QDateTime::currentDateTime();
  next.freeAfter = startupDiskFree(core_);
  publish(std::move(next));

  feedback_.logCleanTotal(run->toTrash, summary.itemsRemoved(), summary.failedCount,
                          summary.freedBytes);
  feedback_.addCleanActivity(summary.freedBytes, failure.has_value() || summary.failedCount > 0);
  if (!failure) feedback_.recordMissionClean(summary.freedBytes);
  announce(summary, failure);

  CategorySet touched;
  for (const auto& [category, bytes] : run->totals.bytesByCategory) touched.insert(category);
  if (!touched.empty()) {
    const QFuture<void> rescan = scan_.rescanCategories(touched, false);
    co_await awaitFuture(rescan);
    if (!*alive) co_return;
  }
  // The health score rises only for a clean that freed something and failed nowhere.
  if (!failure && run->totals.freedBytes > 0 && run->totals.failedCount == 0) {
    feedback_.updateHealthScore(std::clamp(feedback_.healthScore() + 10, 0, 100),
                                subScoresAfterClean(feedback_.healthSubScores()));
  }
}

LoopTask<> CleanNotifier::cleanBatch(Run& run, ScanCategory category, QList<JunkFile> batch) {
  const std::shared_ptr<bool> alive = alive_;
  QStringList paths;
  qint64 batchBytes = 0;
  for (const JunkFile& item : batch) {
    paths.append(item.path);
    paths.append(item.paths);
    batchBytes += item.size;
  }
  publishStep(run, category, batch.first().path);
  co_await yieldToEventLoop();
  if (!*alive) co_return;

  const qint64 itemsBefore = run.processedItems;
  const qint64 bytesBefore = run.processedBytes;
  const qint64 freedBefore = run.totals.freedBytes;
  CleanRequest request;
  request.paths = paths;
  request.toTrash = run.toTrash;
  request.source = QStringLiteral("Cleaner");
  request.action = actionLabel(category);
  request.cancelToken = token_;
  request.onProgress = [this, alive, itemsBefore, bytesBefore, freedBefore,
                        batchBytes](const CleanProgressData& record) {
    if (!*alive) return;
    const qint64 items = std::clamp<qint64>(itemsBefore + record.itemsDone(), 0, state_.totalFiles);
    const qint64 bytesDone = saturatedToSigned(record.bytesFreed());
    CleanState next = state_;
    next.processedFiles = items;
    next.freedBytes = freedBefore + bytesDone;
    next.progress = progressOf(bytesBefore + std::clamp<qint64>(bytesDone, 0, batchBytes), items);
    next.currentPath = record.currentPath();
    publish(std::move(next));
  };
  const QFuture<CleanResultData> pending = core_.cleanJunkFiles(std::move(request));
  const CleanResultData result = co_await awaitFuture(pending);
  if (!*alive) co_return;
  const qint64 freed = saturatedToSigned(result.freedBytes());
  const BatchItems items = itemsOf(batch, result);
  run.totals.freedBytes += freed;
  run.processedItems += batch.size();
  run.processedBytes += batchBytes;
  addTo(run.totals.bytesByCategory, category, freed);
  addTo(run.totals.removedByCategory, category, items.removed);
  run.totals.removedCount += items.removed;
  run.totals.failedCount += items.failed;
  run.totals.failureLines += result.failures();
  publishTotals(run);
}

LoopTask<> CleanNotifier::runCommand(Run& run, ScanCategory category, JunkFile item) {
  const std::shared_ptr<bool> alive = alive_;
  publishStep(run, category, item.path);
  co_await yieldToEventLoop();
  if (!*alive) co_return;
  // A stop ends the running tool at once, through the clean's token.
  const QFuture<ToolCommandResultData> pending =
      core_.runToolCommand(item, actionLabel(category), token_.value_or(0));
  const ToolCommandResultData result = co_await awaitFuture(pending);
  if (!*alive) co_return;
  const qint64 reclaimed = saturatedToSigned(result.reclaimedBytes());
  run.totals.freedBytes += reclaimed;
  addTo(run.totals.bytesByCategory, category, reclaimed);
  if (result.succeeded()) {
    addTo(run.totals.removedByCategory, category, 1);
    run.totals.toolRemovals += 1;
  } else {
    run.totals.toolFailures.append(
        ToolFailure{result.failureCode().value_or(QStringLiteral("failed")), result.tool()});
    run.totals.failedCount += 1;
  }
  run.processedItems += 1;
  run.processedBytes += item.size;
  publishTotals(run);
}

void CleanNotifier::announce(const CleanSummary& summary, const std::optional<QString>& failure) {
  if (failure) {
    feedback_.playSound(CleanerSound::attention);
    const QString message = *failure;
    feedback_.notify(ToastSeverity::error, [message](const AppLocalizations& l10n) {
      return l10n.cleaner_cleanFailedDetail(message);
    });
    return;
  }
  feedback_.playSound(CleanerSound::cleanDone);
  const QString size = formatBytes(summary.freedBytes);
  const int cleaned = asCount(summary.itemsRemoved());
  const int failed = asCount(summary.failedCount);
  if (stopRequested_) {
    feedback_.notify(ToastSeverity::warning, [summary](const AppLocalizations& l10n) {
      return stoppedSummaryText(summary, l10n);
    });
  } else if (failed == 0) {
    feedback_.notify(ToastSeverity::success, [size, cleaned](const AppLocalizations& l10n) {
      return l10n.cleaner_toastCleanDoneItems(size, cleaned);
    });
  } else {
    feedback_.notify(ToastSeverity::warning, [size, failed](const AppLocalizations& l10n) {
      return l10n.cleaner_toastCleanPartialItems(size, failed);
    });
  }
}

QString stoppedSummaryText(const CleanSummary& summary, const AppLocalizations& l10n) {
  return l10n.cleanerStoppedSummaryItems(formatBytes(summary.freedBytes),
                                         asCount(summary.itemsRemoved()));
}

}  // namespace zt::app::cleaner
