#include "features/files/models/duplicate_selection.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zt::app::files {

PathSelection::PathSelection(std::initializer_list<QString> paths) {
  for (const QString& path : paths) insert(path);
}

void PathSelection::insert(const QString& path) {
  if (!order_.contains(path)) order_.insert(path, next_++);
}

bool PathSelection::remove(const QString& path) { return order_.remove(path); }

void PathSelection::clear() {
  order_.clear();
  next_ = 0;
}

QStringList PathSelection::paths() const {
  std::vector<std::pair<quint64, QString>> chosen;
  chosen.reserve(order_.size());
  for (auto it = order_.cbegin(); it != order_.cend(); ++it)
    chosen.emplace_back(it.value(), it.key());
  std::sort(chosen.begin(), chosen.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList paths;
  paths.reserve(static_cast<qsizetype>(chosen.size()));
  for (auto& [when, path] : chosen) paths.append(std::move(path));
  return paths;
}

int groupsLeftWithoutCopy(const DuplicateScanResultData& result, const QSet<QString>& targets) {
  int emptied = 0;
  for (const DuplicateGroupData& group : result.groups()) {
    const QList<DuplicateFileData>& files = group.files();
    const bool allGo = !files.isEmpty() &&
                       std::all_of(files.begin(), files.end(), [&](const DuplicateFileData& f) {
                         return targets.contains(f.path());
                       });
    emptied += allGo ? 1 : 0;
  }
  return emptied;
}

}  // namespace zt::app::files
