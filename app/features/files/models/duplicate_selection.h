#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "zt_bridge/app_records.h"

namespace zt::app::files {

// The files chosen for removal: each path once, in the order it was chosen. Looking a path
// up, adding it and taking it out cost no walk over the others, so a list of thousands of
// files answers a tick at once.
class PathSelection {
 public:
  PathSelection() = default;
  PathSelection(std::initializer_list<QString> paths);

  bool contains(const QString& path) const { return order_.contains(path); }
  qsizetype size() const { return order_.size(); }
  bool isEmpty() const { return order_.isEmpty(); }
  // Adds the path at the end unless it is already chosen.
  void insert(const QString& path);
  // True when the path was chosen.
  bool remove(const QString& path);
  void clear();
  // The chosen paths in the order they were chosen.
  QStringList paths() const;

  friend bool operator==(const PathSelection& a, const PathSelection& b) {
    return a.paths() == b.paths();
  }

 private:
  QHash<QString, quint64> order_;  // path -> when it was chosen
  quint64 next_ = 0;
};

// How many groups of the result would have no file left if the targets went: every one of
// their files is among the targets.
int groupsLeftWithoutCopy(const DuplicateScanResultData& result, const QSet<QString>& targets);

}  // namespace zt::app::files
