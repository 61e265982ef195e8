#pragma once

#include <QFuture>
#include <QObject>
#include <memory>
#include <optional>

#include "features/cleaner/services/cleaner_feedback.h"
#include "features/cleaner/services/junk_core.h"
#include "features/cleaner/state/clean_state.h"
#include "features/cleaner/state/scan_notifier.h"
#include "features/cleaner/state/scan_results_notifier.h"
#include "shared/utils/loop_task.h"

namespace zt::app::cleaner {

// Removes the selected junk items: plain items through the core's clean executor in
// batches of 32, items that carry a removal command through that command (never by
// path). Keeps live progress, sums a summary, records the clean and rescans the touched
// categories. Lives for the whole run of the application.
class CleanNotifier : public QObject {
  Q_OBJECT
  // A clean is running.
  Q_PROPERTY(bool cleaning READ cleaning NOTIFY stateChanged)
  // Fraction done, 0 to 1.
  Q_PROPERTY(double progress READ progress NOTIFY stateChanged)

 public:
  static constexpr int kBatchSize = 32;

  CleanNotifier(JunkCore& core, ScanResultsNotifier& results, ScanNotifier& scan,
                CleanerFeedback& feedback, QObject* parent = nullptr);
  ~CleanNotifier() override;

  const CleanState& state() const { return state_; }
  bool cleaning() const { return state_.status == CleanStatus::cleaning; }
  double progress() const { return state_.progress; }

  // Cleans the current selection, moving it to the Trash or deleting it as the user
  // confirmed. Nothing happens without a result, with an empty selection or while a
  // clean runs.
  QFuture<void> cleanSelected(bool toTrash);
  Q_INVOKABLE void cancel();
  Q_INVOKABLE void reset();

 signals:
  void stateChanged();

 private:
  struct Run;
  LoopTask<> cleanFlow(std::shared_ptr<Run> run);
  LoopTask<> cleanBatch(Run& run, ScanCategory category, QList<JunkFile> batch);
  LoopTask<> runCommand(Run& run, ScanCategory category, JunkFile item);
  void publish(CleanState state);
  double progressOf(qint64 processedBytes, qint64 processedItems) const;
  void publishTotals(const Run& run);
  void publishStep(const Run& run, ScanCategory category, const QString& path, bool command);
  void announce(const CleanSummary& summary, const std::optional<QString>& failure);

  JunkCore& core_;
  ScanResultsNotifier& results_;
  ScanNotifier& scan_;
  CleanerFeedback& feedback_;
  CleanState state_;
  bool stopRequested_ = false;
  std::optional<quint64> token_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What a stopped clean freed and removed, as its toast and the tab's banner both say it.
QString stoppedSummaryText(const CleanSummary& summary, const AppLocalizations& l10n);

}  // namespace zt::app::cleaner
