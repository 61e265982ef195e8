#pragma once

#include <QString>

#include "core/shell/services/platform_paths.h"

namespace zt::app {

// The user's home folder with its XDG cache, configuration and data folders: the variable
// when it holds an absolute path, else ~/.cache, ~/.config and ~/.local/share, as the tools
// that honour them do.
struct UserFolders {
  QString home;
  QString cache;
  QString config;
  QString data;

  static UserFolders fromEnvironment(const PlatformPaths::Environment& environment);
  // The same folders as path texts (shared/utils/path_text.h), for the scans whose findings
  // the core acts on.
  UserFolders asPathTexts() const;
};

}  // namespace zt::app
