#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace zt::apps {

// The system locations the applications engine reads. The home folder comes from the
// environment seam (helpers/home_folders.h); everything else is named here so tests can
// point the engine at fixture trees.
struct AppRoots {
  std::filesystem::path systemApplications = "/Applications";
  std::vector<std::filesystem::path> caskrooms = {"/opt/homebrew/Caskroom", "/usr/local/Caskroom"};
  std::filesystem::path systemLaunchAgents = "/Library/LaunchAgents";
  std::filesystem::path systemLaunchDaemons = "/Library/LaunchDaemons";
  std::filesystem::path launchdDisabledFolder = "/var/db/com.apple.xpc.launchd";
  // The owner a system daemon's property list must have before it is switched.
  uid_t systemDaemonOwner = 0;
  // The prefix under which the Linux system places (/usr/share, /var/lib/flatpak,
  // /var/lib/snapd and the folders XDG_DATA_DIRS names) are read.
  std::filesystem::path systemRoot = "/";
  // The running program; read from the system when absent.
  std::optional<std::filesystem::path> ownExecutable;
};

const AppRoots& app_roots();

// The running program's executable, or nothing when the system does not say.
std::optional<std::filesystem::path> own_executable();

// Installs other roots for the lifetime of the guard (tests only).
class ScopedAppRoots {
 public:
  explicit ScopedAppRoots(AppRoots roots);
  ~ScopedAppRoots();
  ScopedAppRoots(const ScopedAppRoots&) = delete;
  ScopedAppRoots& operator=(const ScopedAppRoots&) = delete;

 private:
  AppRoots roots_;
  const AppRoots* previous_;
};

}  // namespace zt::apps
