#pragma once

#include <QFuture>
#include <QObject>
#include <memory>
#include <optional>

#include "features/cleaner/services/cleaner_feedback.h"
#include "features/cleaner/services/cleaner_health.h"
#include "features/cleaner/services/cleaner_preferences.h"
#include "features/cleaner/services/junk_category_scanner.h"
#include "features/cleaner/services/junk_core.h"
#include "features/cleaner/state/scan_results_notifier.h"
#include "features/cleaner/state/scan_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// Runs the junk scan category by category in scan order and publishes its progress; also
// serves the partial rescans after a clean or a change of the downloads age, which merge
// into the previous result. Lives for the whole run of the application.
class ScanNotifier : public QObject {
  Q_OBJECT
  // A scan or rescan is running.
  Q_PROPERTY(bool scanning READ scanning NOTIFY stateChanged)
  // The user asked the running scan to stop.
  Q_PROPERTY(bool stopping READ stopping NOTIFY stateChanged)
  // Share of planned categories finished, 0 to 1.
  Q_PROPERTY(double progress READ progress NOTIFY stateChanged)

 public:
  ScanNotifier(JunkCore& core, JunkCategoryScanner& scanner, ScanResultsNotifier& results,
               CleanerPreferences& preferences, CleanerFeedback& feedback,
               QObject* parent = nullptr);
  ~ScanNotifier() override;

  const ScanState& state() const { return state_; }
  bool scanning() const { return state_.status == ScanStatus::scanning; }
  bool stopping() const { return state_.stopping; }
  double progress() const { return state_.progress; }

  // A full scan when `only` is absent; with `merge` the result merges into the previous one.
  QFuture<void> runScan(std::optional<CategorySet> only = std::nullopt, bool merge = false,
                        bool keepEmptied = false);
  // A merging rescan of a few categories; nothing while a scan runs.
  QFuture<void> rescanCategories(const CategorySet& categories, bool keepEmptied = false);
  Q_INVOKABLE void stop();
  void setPreset(ScanPreset preset);
  void reset();

 signals:
  void stateChanged();

 private:
  LoopTask<> scanFlow(std::optional<CategorySet> only, bool merge, bool keepEmptied);
  void publish(ScanState state);
  void onCoreProgress(const JunkScanProgressData& record);
  void refreshHealth(qint64 totalBytes);
  // A failed scan; `unread` names the categories whose sources failed when that is why.
  void failScan(const QString& message, const QList<ScanCategory>& unread = {});
  // The warning of a scan that read something but not all.
  void notifyUnread(const QList<ScanCategory>& categories, const QString& reason);

  JunkCore& core_;
  JunkCategoryScanner& scanner_;
  ScanResultsNotifier& results_;
  CleanerPreferences& preferences_;
  CleanerFeedback& feedback_;
  ScanState state_ = ScanState::initial();
  std::optional<quint64> token_;
  qint64 earlierEntries_ = 0;
  qint64 categoryEntries_ = 0;
  qint64 earlierFiles_ = 0;
  qint64 categoryFiles_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// "Not scanned, so their junk is not listed: Logs, Downloads (reason)".
QString unreadCategoriesText(const QList<ScanCategory>& categories, const QString& reason,
                             const AppLocalizations& l10n);

}  // namespace zt::app::cleaner
