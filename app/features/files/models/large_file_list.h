#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::files {

enum class LargeFileSort { size, name, modified };

// `files` ordered by one column (no second key), then kept to one class when given.
QList<LargeFileData> sortedLargeFiles(const QList<LargeFileData>& files, LargeFileSort field,
                                      bool ascending, std::optional<int> kind);

// The files once the name `path` has gone to the Trash. A file with other names stays: its
// bytes are not freed and now count under the next of its names that the search met, as a new
// search would list it; a file without another name met is left out, as is every other file
// listed under that name.
QList<LargeFileData> afterNameMoved(const QList<LargeFileData>& files, const QString& path);

// The classes of the files, in the order they first occur.
QList<int> fileClassesOf(const QList<LargeFileData>& files);

// A path shortened to at most 60 characters where it can be: ".../" and the longest run
// of trailing components within 56; the last component is never cut.
QString truncatePath(const QString& path);

}  // namespace zt::app::files
