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

// The classes of the files, in the order they first occur.
QList<int> fileClassesOf(const QList<LargeFileData>& files);

// A path shortened to at most 60 characters where it can be: ".../" and the longest run
// of trailing components within 56; the last component is never cut.
QString truncatePath(const QString& path);

}  // namespace zt::app::files
