#pragma once

#include <QString>

#include "core/shell/services/platform_paths.h"

namespace zt::app::cleaner {

// The user's home folder with its XDG cache and configuration folders: the variable when it
// holds an absolute path, else ~/.cache and ~/.config, as the tools that honour them do.
struct UserFolders {
  QString home;
  QString cache;
  QString config;

  static UserFolders fromEnvironment(const PlatformPaths::Environment& environment);
};

}  // namespace zt::app::cleaner
