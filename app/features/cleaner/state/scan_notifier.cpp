#include "features/cleaner/state/scan_notifier.h"

#include <QElapsedTimer>
#include <algorithm>

#include "core/log/error_text.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/readings.h"

namespace zt::app::cleaner {

namespace {

constexpr int kReadingPaths = 6;
constexpr int kFoundPaths = 6;

QStringList largestPaths(const QList<CategoryResult>& results) {
  QList<const JunkFile*> items;
  for (const CategoryResult& result : results) {
    for (const JunkFile& file : result.files) items.append(&file);
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const JunkFile* a, const JunkFile* b) { return a->size > b->size; });
  QStringList paths;
  for (qsizetype i = 0; i < std::min<qsizetype>(kFoundPaths, items.size()); ++i) {
    paths.append(items[i]->path);
  }
  return paths;
}

}  // namespace

ScanNotifier::ScanNotifier(JunkCore& core, JunkCategoryScanner& scanner,
                           ScanResultsNotifier& results, CleanerPreferences& preferences,
                           CleanerFeedback& feedback, QObject* parent)
    : QObject(parent),
      core_(core),
      scanner_(scanner),
      results_(results),
      preferences_(preferences),
      feedback_(feedback) {}

ScanNotifier::~ScanNotifier() { *alive_ = false; }

void ScanNotifier::publish(ScanState state) {
  state_ = std::move(state);
  emit stateChanged();
}

QFuture<void> ScanNotifier::runScan(std::optional<CategorySet> only, bool merge, bool keepEmptied) {
  if (scanning()) return QtFuture::makeReadyFuture();
  return scanFlow(std::move(only), merge, keepEmptied).future();
}

QFuture<void> ScanNotifier::rescanCategories(const CategorySet& categories, bool keepEmptied) {
  if (categories.empty() || scanning()) return QtFuture::makeReadyFuture();
  return runScan(categories, true, keepEmptied);
}

void ScanNotifier::stop() {
  if (!scanning() || state_.stopping) return;
  ScanState next = state_;
  next.stopping = true;
  publish(std::move(next));
  if (!token_) return;
  try {
    core_.cancelScan(*token_);
  } catch (...) {
    // A token the core no longer knows needs no cancelling.
  }
}

void ScanNotifier::setPreset(ScanPreset preset) {
  ScanState next = state_;
  next.preset = preset;
  next.enabledCategories = categoriesFor(preset);
  publish(std::move(next));
}

void ScanNotifier::reset() {
  ScanState next = ScanState::initial();
  next.preset = state_.preset;
  next.enabledCategories = categoriesFor(state_.preset);
  publish(std::move(next));
  results_.clear();
}

void ScanNotifier::onCoreProgress(const JunkScanProgressData& record) {
  categoryEntries_ = saturatedToSigned(record.entriesRead());
  categoryFiles_ = saturatedToSigned(record.filesCounted());
  ScanState next = state_;
  next.entriesRead = earlierEntries_ + categoryEntries_;
  next.countedFiles = earlierFiles_ + categoryFiles_;
  next.countingBytes = saturatedToSigned(record.bytesCounted());
  if (!record.currentPath().isEmpty()) {
    QStringList reading{record.currentPath()};
    for (const QString& path : state_.reading) {
      if (path != record.currentPath()) reading.append(path);
    }
    next.reading = reading.mid(0, kReadingPaths);
  }
  publish(std::move(next));
}

LoopTask<> ScanNotifier::scanFlow(std::optional<CategorySet> only, bool merge, bool keepEmptied) {
  const std::shared_ptr<bool> alive = alive_;
  const bool fullScan = !only.has_value();
  const QDateTime startedAt = QDateTime::currentDateTime();
  {
    ScanState next = state_;
    next.status = ScanStatus::scanning;
    next.progress = 0.0;
    next.currentCategory.reset();
    next.errorMessage.reset();
    next.unreadCategories.clear();
    next.unreadReason.clear();
    next.startedAt = startedAt;
    next.found.clear();
    next.planned.clear();
    next.stopping = false;
    next.entriesRead = 0;
    next.reading.clear();
    next.countedFiles = 0;
    next.countingBytes = 0;
    publish(std::move(next));
  }
  token_.reset();
  if (fullScan) {
    try {
      token_ = core_.newScanToken();
    } catch (...) {
      // The scan runs on without a way to cancel the core's part.
    }
  }
  earlierEntries_ = 0;
  categoryEntries_ = 0;
  earlierFiles_ = 0;
  categoryFiles_ = 0;

  std::exception_ptr failure;
  try {
    const bool includeHidden = preferences_.includeHiddenFiles();
    const int downloadsOldDays = preferences_.downloadsOldDays();
    CategorySet toScan;
    for (ScanCategory category : state_.enabledCategories) {
      if (fullScan || only->contains(category)) toScan.insert(category);
    }
    const QList<ScanCategory> planned = inPhaseOrder(toScan);
    {
      ScanState next = state_;
      next.planned = planned;
      publish(std::move(next));
    }
    QElapsedTimer stopwatch;
    stopwatch.start();
    qint64 totalBytes = 0;
    qint64 totalFiles = 0;
    QList<CategoryResult> collected;
    // The categories that finished before any stop; a stopped rescan merges only these.
    CategorySet scanned;
    bool stoppedEarly = false;
    // The categories a source of which could not be read, in scan order, and the first reason.
    const auto unread = std::make_shared<std::pair<QList<ScanCategory>, QString>>();
    const auto count = planned.size();
    for (qsizetype i = 0; i < count; ++i) {
      const ScanCategory category = planned[i];
      if (state_.stopping) {
        stoppedEarly = true;
        break;
      }
      {
        ScanState next = state_;
        next.progress = static_cast<double>(i) / static_cast<double>(count);
        next.currentCategory = category;
        publish(std::move(next));
      }
      CategoryScanOptions options;
      options.cancelToken = token_;
      options.stopped = [this, alive] { return !*alive || state_.stopping; };
      // A rescan has no token to stop the core with, but shows what it counts all the same.
      options.onProgress = [this, alive](const JunkScanProgressData& record) {
        if (*alive) onCoreProgress(record);
      };
      options.onFailed = [unread, category](const QString& reason) {
        if (!unread->first.contains(category)) unread->first.append(category);
        if (unread->second.isEmpty()) unread->second = reason;
      };
      categoryEntries_ = 0;
      categoryFiles_ = 0;
      const QFuture<QList<CategoryResult>> pending =
          scanner_.scanCategory(category, downloadsOldDays, includeHidden, std::move(options));
      const QList<CategoryResult> results = co_await awaitFuture(pending);
      if (!*alive) co_return;
      earlierEntries_ += categoryEntries_;
      categoryEntries_ = 0;
      earlierFiles_ += categoryFiles_;
      categoryFiles_ = 0;
      if (!state_.stopping) scanned.insert(category);
      qint64 categoryBytes = 0;
      qint64 categoryFiles = 0;
      for (const CategoryResult& result : results) {
        collected.append(result);
        categoryBytes += result.bytes;
        categoryFiles += result.files.size();
      }
      totalBytes += categoryBytes;
      totalFiles += categoryFiles;
      {
        ScanState next = state_;
        next.found.append(FoundRecord{startedAt.msecsTo(QDateTime::currentDateTime()),
                                      categoryBytes, category, categoryFiles,
                                      largestPaths(results)});
        next.countedFiles = earlierFiles_;
        next.countingBytes = 0;
        publish(std::move(next));
      }
      if (fullScan && !state_.stopping && i + 1 < count &&
          phaseOf(planned[i + 1]) != phaseOf(category)) {
        feedback_.playSound(CleanerSound::phaseClose);
      }
    }

    if (stoppedEarly) {
      // A stopped full scan keeps the earlier results as they were; a stopped rescan
      // merges what it finished and leaves the categories it never reached alone.
      if (!fullScan && !scanned.empty()) {
        QList<CategoryResult> finished;
        for (const CategoryResult& result : collected) {
          if (scanned.contains(result.category)) finished.append(result);
        }
        results_.mergeResults(ScanResult{finished, 0, 0, stopwatch.elapsed()}, scanned,
                              keepEmptied);
      }
      ScanState next = state_;
      next.status = ScanStatus::idle;
      next.progress = 0.0;
      next.currentCategory.reset();
      next.stopping = false;
      publish(std::move(next));
      feedback_.notify(ToastSeverity::info, [](const AppLocalizations& l10n) {
        return l10n.cleaner_toastScanStopped();
      });
      token_.reset();
      co_return;
    }

    // Nothing read anywhere is a failed scan, not a clean machine.
    if (!unread->first.isEmpty() && collected.isEmpty() && !merge) {
      failScan(unread->second, unread->first);
      token_.reset();
      co_return;
    }
    const ScanResult result{collected, totalBytes, totalFiles, stopwatch.elapsed()};
    if (merge) {
      results_.mergeResults(result, only.value_or(CategorySet{}), keepEmptied);
    } else {
      results_.setResults(result);
    }
    refreshHealth(totalBytes);
    {
      ScanState next = state_;
      next.status = ScanStatus::complete;
      next.progress = 1.0;
      next.currentCategory.reset();
      next.unreadCategories = unread->first;
      next.unreadReason = unread->second;
      publish(std::move(next));
    }
    if (!unread->first.isEmpty()) notifyUnread(unread->first, unread->second);
    if (fullScan) {
      feedback_.playSound(CleanerSound::sequenceClose);
      if (totalBytes < 1) {
        feedback_.notify(ToastSeverity::success, [](const AppLocalizations& l10n) {
          return l10n.cleaner_toastScanClean();
        });
      } else {
        feedback_.notify(ToastSeverity::info, [totalBytes,
                                               totalFiles](const AppLocalizations& l10n) {
          return l10n.cleaner_toastScanFound(formatBytes(totalBytes), static_cast<int>(totalFiles));
        });
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  token_.reset();
  if (failure && *alive) failScan(exceptionText(failure));
}

void ScanNotifier::refreshHealth(qint64 totalBytes) {
  std::optional<double> diskUse;
  try {
    const SystemInfo info = core_.systemInfo();
    if (info.diskTotal() >= 1) {
      diskUse = diskPercentUsed(saturatedToSigned(info.diskUsed()),
                                saturatedToSigned(info.diskAvailable()));
    }
  } catch (...) {
    // The disk use stays unknown.
  }
  feedback_.updateHealthScore(feedback_.healthScore(),
                              subScoresAfterScan(feedback_.healthSubScores(), totalBytes, diskUse));
}

void ScanNotifier::notifyUnread(const QList<ScanCategory>& categories, const QString& reason) {
  feedback_.notify(ToastSeverity::warning, [categories, reason](const AppLocalizations& l10n) {
    return unreadCategoriesText(categories, reason, l10n);
  });
}

QString unreadCategoriesText(const QList<ScanCategory>& categories, const QString& reason,
                             const AppLocalizations& l10n) {
  QStringList labels;
  for (ScanCategory category : categories) labels << ScanCategoryLabel::label(category, l10n);
  return l10n.cleaner_scanCategoriesUnread(labels.join(QStringLiteral(", ")), reason);
}

void ScanNotifier::failScan(const QString& message, const QList<ScanCategory>& unread) {
  ScanState next = state_;
  next.status = ScanStatus::error;
  next.errorMessage = message;
  next.unreadCategories = unread;
  next.unreadReason = unread.isEmpty() ? QString() : message;
  next.currentCategory.reset();
  publish(std::move(next));
  feedback_.playSound(CleanerSound::attention);
  feedback_.notify(ToastSeverity::error, [message, unread](const AppLocalizations& l10n) {
    return l10n.cleaner_toastScanFailed(
        unread.isEmpty() ? message : unreadCategoriesText(unread, message, l10n));
  });
}

}  // namespace zt::app::cleaner
