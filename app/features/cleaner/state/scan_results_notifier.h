#pragma once

#include <QObject>
#include <functional>

#include "features/cleaner/services/cleaner_preferences.h"
#include "features/cleaner/state/scan_results_state.h"

namespace zt::app::cleaner {

// Holds the last junk result with its selection: applies the default selection, merges
// partial rescans and turns the user's deselections into the two exclusion lists.
class ScanResultsNotifier : public QObject {
  Q_OBJECT
  // A result with at least one category is held.
  Q_PROPERTY(bool hasResults READ hasResults NOTIFY stateChanged)
  // Number and bytes of the selected items.
  Q_PROPERTY(qint64 selectedFileCount READ selectedFileCount NOTIFY stateChanged)
  Q_PROPERTY(qint64 selectedBytes READ selectedBytes NOTIFY stateChanged)

 public:
  // Whether something exists at a path, without following a final link.
  using PathExists = std::function<bool(const QString&)>;

  explicit ScanResultsNotifier(CleanerPreferences& preferences, PathExists exists = {},
                               QObject* parent = nullptr);

  const ScanResultsState& state() const { return state_; }
  bool hasResults() const { return state_.hasResults(); }
  qint64 selectedFileCount() const { return state_.selectedFileCount(); }
  qint64 selectedBytes() const { return state_.selectedBytes(); }

  void setResults(const ScanResult& result);
  void mergeResults(const ScanResult& result, const CategorySet& only, bool keepEmptied);
  void toggleCategory(ScanCategory category);
  void setFilesSelected(const QStringList& paths, bool selected);
  // Selects everything but the downloads whose kind the downloads filter hides.
  void selectAll(const QSet<QString>& hiddenDownloadKinds = {});
  void deselectAll();
  void clear();

 signals:
  void stateChanged();

 private:
  void publish(ScanResultsState state);
  void pruneExcludedFiles(const QSet<QString>& resultPaths);
  static CategorySet recomputeCategorySelection(const ScanResult& result,
                                                const QSet<QString>& selectedFiles);

  CleanerPreferences& preferences_;
  PathExists exists_;
  ScanResultsState state_;
};

}  // namespace zt::app::cleaner
