#include <system_error>

#include "apps/app_roots.h"
#include "apps/desktop_apps.h"
#include "apps/package_owners.h"
#include "engines/apps_engine.h"
#include "helpers/path_text.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

bool regular_file_at(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool system_program(std::string_view name) {
  std::error_code error;
  return fs::exists(app_roots().systemRoot / "usr/bin" / name, error);
}

// The removal tool of an rpm system.
std::optional<std::string> rpm_kind() {
  if (system_program("dnf")) return "dnf";
  if (system_program("zypper")) return "zypper";
  return std::nullopt;
}

std::optional<std::string> package_plan(const std::string& path) {
  const auto owners = package_owners({path}, false);
  const auto owner = owners.byPath.find(helpers::lossy_utf8(path));
  if (!owners.tool || owner == owners.byPath.end()) return std::nullopt;
  std::optional<std::string> kind;
  switch (*owners.tool) {
    case PackageTool::Dpkg:
      kind = "deb";
      break;
    case PackageTool::Rpm:
      kind = rpm_kind();
      break;
    case PackageTool::Pacman:
      kind = "pacman";
      break;
  }
  if (!kind) return std::nullopt;
  return *kind + ":" + owner->second.name;
}

}  // namespace

std::optional<std::string> linux_uninstall_plan_of(const std::string& appPath) {
  if (appPath.empty() || helpers::holds_nul_byte(appPath)) return std::nullopt;
  const fs::path path(appPath);
  if (is_appimage_name(path)) {
    if (!regular_file_at(path)) return std::nullopt;
    return "appimage:" + appPath;
  }
  if (path.extension() == ".desktop") {
    const auto app = read_desktop_app(path);
    if (!app) return std::nullopt;
    switch (app->origin) {
      case EntryOrigin::Flatpak:
        return "flatpak:" + app->target;
      case EntryOrigin::Snap:
        return "snap:" + app->target;
      case EntryOrigin::AppImage:
        if (regular_file_at(app->target)) return "appimage:" + app->target;
        return std::nullopt;
      case EntryOrigin::Plain:
        break;
    }
  }
  return package_plan(appPath);
}

}  // namespace zt::apps
