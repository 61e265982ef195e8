#pragma once

#include <QString>
#include <QStringList>

namespace zt::app {

// True when a component of `path` below its trusted folder, the last one included, is a
// symbolic link: what is found there does not lie where it was looked for. The trusted folder
// is the longest of `trusted` that holds the path (the home folder, for the scans), else "/";
// it is taken as named, links and all. Paths are taken lexically ("." and ".." resolved in the
// text). A path that cannot be reached for another reason (missing, unreadable) is not judged
// to run through a link. The core judges the paths it cleans by the same rule. The paths are
// path texts (shared/utils/path_text.h).
bool runsThroughLink(const QString& path, const QStringList& trusted);

}  // namespace zt::app
