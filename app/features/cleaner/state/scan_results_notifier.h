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
  // Ids of the download kinds the downloads filter hides.
  using HiddenDownloadKinds = std::function<QSet<QString>()>;

  explicit ScanResultsNotifier(CleanerPreferences& preferences, PathExists exists = {},
                               QObject* parent = nullptr);

  const ScanResultsState& state() const { return state_; }
  bool hasResults() const { return state_.hasResults(); }
  qint64 selectedFileCount() const { return state_.selectedFileCount(); }
  qint64 selectedBytes() const { return state_.selectedBytes(); }

  // Neither the default selection of a new result nor Select All picks a download whose
  // kind `hidden` names. Without a source nothing is hidden.
  void setHiddenDownloadKinds(HiddenDownloadKinds hidden) { hidden_ = std::move(hidden); }
  // The default selection of a new result picks nothing outside this folder: what lies
  // elsewhere belongs to the system or to other accounts and waits for the user's own
  // choice. Without a folder every item is judged by its risk alone.
  void setHomeFolder(const QString& home);  // a path text

  void setResults(const ScanResult& result);
  void mergeResults(const ScanResult& result, const CategorySet& only, bool keepEmptied);
  void toggleCategory(ScanCategory category);
  void setFilesSelected(const QStringList& paths, bool selected);
  // Selects everything but the downloads whose kind the downloads filter hides.
  void selectAll();
  void deselectAll();
  void clear();

 signals:
  void stateChanged();

 private:
  void publish(ScanResultsState state);
  void pruneExcludedFiles(const QSet<QString>& resultPaths);
  QSet<QString> hiddenDownloadKinds() const { return hidden_ ? hidden_() : QSet<QString>(); }
  static CategorySet recomputeCategorySelection(const ScanResult& result,
                                                const QSet<QString>& selectedFiles);

  CleanerPreferences& preferences_;
  PathExists exists_;
  HiddenDownloadKinds hidden_;
  QString homePrefix_;  // the home folder with one trailing "/", empty without one
  ScanResultsState state_;
};

}  // namespace zt::app::cleaner
