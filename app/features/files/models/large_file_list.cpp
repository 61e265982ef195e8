#include "features/files/models/large_file_list.h"

#include <algorithm>

namespace zt::app::files {

namespace {

constexpr qsizetype kWholePathLength = 60;
constexpr qsizetype kTailLength = 56;

// Lower-cased names compared by character codes.
int compareNames(const LargeFileData& a, const LargeFileData& b) {
  return QString::compare(a.name().toLower(), b.name().toLower(), Qt::CaseSensitive);
}

template <class T>
int compareValues(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int compareBy(LargeFileSort field, const LargeFileData& a, const LargeFileData& b) {
  switch (field) {
    case LargeFileSort::name:
      return compareNames(a, b);
    case LargeFileSort::modified:
      return compareValues(a.modified(), b.modified());
    case LargeFileSort::size:
      break;
  }
  return compareValues(a.size(), b.size());
}

}  // namespace

QList<LargeFileData> sortedLargeFiles(const QList<LargeFileData>& files, LargeFileSort field,
                                      bool ascending, std::optional<int> kind) {
  QList<LargeFileData> sorted = files;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [field, ascending](const LargeFileData& a, const LargeFileData& b) {
                     const int order = compareBy(field, a, b);
                     return ascending ? order < 0 : order > 0;
                   });
  if (!kind) return sorted;
  QList<LargeFileData> kept;
  for (const LargeFileData& file : sorted) {
    if (file.fileClass() == *kind) kept.append(file);
  }
  return kept;
}

QList<LargeFileData> afterNameMoved(const QList<LargeFileData>& files, const QString& path) {
  QList<LargeFileData> left;
  for (const LargeFileData& file : files) {
    QStringList others = file.otherNames();
    others.removeAll(path);
    if (file.path() != path) {
      left.append(others.size() == file.otherNames().size()
                      ? file
                      : LargeFileData(file.name(), file.path(), file.size(), file.fileClass(),
                                      file.modified(), file.accessed(), file.stale(),
                                      file.nameCount(), others));
      continue;
    }
    if (others.isEmpty()) continue;
    const QString next = others.takeFirst();
    left.append(LargeFileData(next.mid(next.lastIndexOf(QLatin1Char('/')) + 1), next, file.size(),
                              file.fileClass(), file.modified(), file.accessed(), file.stale(),
                              file.nameCount(), others));
  }
  return left;
}

QList<int> fileClassesOf(const QList<LargeFileData>& files) {
  QList<int> classes;
  for (const LargeFileData& file : files) {
    if (!classes.contains(file.fileClass())) classes.append(file.fileClass());
  }
  return classes;
}

QString truncatePath(const QString& path) {
  if (path.size() <= kWholePathLength) return path;
  const QStringList parts = path.split(QLatin1Char('/'));
  QString result = parts.last();
  for (qsizetype i = parts.size() - 2; i >= 0; --i) {
    const QString longer = parts.at(i) + QLatin1Char('/') + result;
    if (longer.size() > kTailLength) return QStringLiteral(".../") + result;
    result = longer;
  }
  return path;
}

}  // namespace zt::app::files
