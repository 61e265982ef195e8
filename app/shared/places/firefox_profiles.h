#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zt::app {

struct FirefoxProfile {
  QString folder;
  QString name;
  bool operator==(const FirefoxProfile&) const = default;
};

// The profiles that "profiles.ini" in a Firefox root names, in file order: each [Profile…]
// section's Path (below the root unless IsRelative is 0) with its Name (the folder's own name
// when the section has none); a section without a Path is passed over. None when the file is
// missing, cannot be read or names no profile, so the caller lists the root instead.
std::optional<QList<FirefoxProfile>> firefoxIniProfiles(const QString& root);

}  // namespace zt::app
