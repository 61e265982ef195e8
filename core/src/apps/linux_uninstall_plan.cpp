#include <algorithm>
#include <system_error>

#include "apps/app_roots.h"
#include "apps/desktop_apps.h"
#include "apps/linux_removal.h"
#include "apps/package_owners.h"
#include "command/command_runner.h"
#include "command/privileged_command.h"
#include "engines/apps_engine.h"
#include "helpers/path_text.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNameBytes = 255;

bool regular_file_at(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool system_program(std::string_view name) {
  std::error_code error;
  return fs::exists(app_roots().systemRoot / "usr/bin" / name, error);
}

bool lies_below(const fs::path& path, const fs::path& folder) {
  const auto relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && !relative.native().starts_with("..");
}

// The removal tool of an rpm system.
std::optional<RemovalKind> rpm_kind() {
  if (system_program("dnf")) return RemovalKind::Dnf;
  if (system_program("zypper")) return RemovalKind::Zypper;
  return std::nullopt;
}

// The owners of the files, in the files' order, each once; none unless the last file (the
// entry) has one.
std::vector<std::string> owning_packages(const PackageOwners& owners,
                                         const std::vector<std::string>& files) {
  std::vector<std::string> packages;
  if (files.empty() || !owners.byPath.count(files.back())) return packages;
  for (const auto& file : files) {
    const auto owner = owners.byPath.find(file);
    if (owner == owners.byPath.end()) continue;
    if (std::find(packages.begin(), packages.end(), owner->second.name) == packages.end()) {
      packages.push_back(owner->second.name);
    }
  }
  return packages;
}

bool among(const std::vector<std::string>& packages, std::string_view name) {
  return std::any_of(packages.begin(), packages.end(), [&](const std::string& package) {
    return package.substr(0, package.find(':')) == name.substr(0, name.find(':'));
  });
}

// The first package that apt removes without taking any package but the others that hold
// the application's files (its program's package before its launcher's); the first of all
// when none does, and its removal then says what it would take along.
std::string deb_choice(const std::vector<std::string>& packages) {
  if (packages.size() > 1) {
    for (const auto& package : packages) {
      const auto others = apt_would_also_remove(package);
      if (others && std::all_of(others->begin(), others->end(),
                                [&](const std::string& other) { return among(packages, other); })) {
        return package;
      }
    }
  }
  return packages.front();
}

// The package that holds the application: the owner of its program, else of its entry (the
// last of the files), when a package holds that entry.
std::optional<LinuxRemovalPlan> package_plan(const std::vector<std::string>& files) {
  if (files.empty()) return std::nullopt;
  const auto owners = package_owners(files, false);
  const auto packages = owning_packages(owners, files);
  if (!owners.tool || packages.empty()) return std::nullopt;
  std::optional<RemovalKind> kind;
  switch (*owners.tool) {
    case PackageTool::Dpkg:
      kind = RemovalKind::Deb;
      break;
    case PackageTool::Rpm:
      kind = rpm_kind();
      break;
    case PackageTool::Pacman:
      kind = RemovalKind::Pacman;
      break;
  }
  if (!kind) return std::nullopt;
  const auto target = *kind == RemovalKind::Deb ? deb_choice(packages) : packages.front();
  return LinuxRemovalPlan{*kind, target, false, std::nullopt};
}

// The installation a Flatpak's entry came from: the export folder says it; an entry found
// elsewhere is the user's when the user's installation holds the id.
bool user_flatpak(const DesktopApp& app) {
  if (const auto user = user_flatpak_installation()) {
    if (lies_below(app.path, *user)) return true;
  }
  if (lies_below(app.path, app_roots().systemRoot / "var/lib/flatpak")) return false;
  command::Command info("flatpak", {"info", "--user", "--", app.target});
  info.set_env("LC_ALL", "C");
  const auto run = command::command_runner().run(info);
  return run && run->success();
}

std::optional<LinuxRemovalPlan> entry_plan(const fs::path& path) {
  const auto app = read_desktop_app(path);
  // An entry whose TryExec program is gone stands for nothing installed: its own package
  // (a -common package that ships it beside the program's) is not the application.
  if (!app || app->tryExecMissing) return std::nullopt;
  switch (app->origin) {
    case EntryOrigin::Flatpak:
      // The id is checked before flatpak is asked about it.
      if (!plausible_package_name(app->target)) return std::nullopt;
      return LinuxRemovalPlan{RemovalKind::Flatpak, app->target, user_flatpak(*app), std::nullopt};
    case EntryOrigin::Snap:
      return LinuxRemovalPlan{RemovalKind::Snap, app->target, false, std::nullopt};
    case EntryOrigin::AppImage:
      if (!regular_file_at(app->target)) return std::nullopt;
      return LinuxRemovalPlan{RemovalKind::AppImage, app->target, false, path};
    case EntryOrigin::Plain:
      break;
  }
  return package_plan(owner_files(*app));
}

// A name handed to a tool must read as a name; an AppImage's path only needs to fit on the
// plan's first line.
bool fits(const LinuxRemovalPlan& plan) {
  if (plan.kind == RemovalKind::AppImage) return plan.target.find('\n') == std::string::npos;
  return plausible_package_name(plan.target);
}

bool name_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("._+-:@~").find(c) != std::string_view::npos;
}

}  // namespace

std::string shown_removal(const RemovalCommand& removal) {
  auto shown = removal.command;
  if (removal.administrator) {
    if (const auto elevated = command::administrator_command(shown)) {
      return command::shown_command(elevated.value());
    }
    if (!command::runs_as_root()) {
      shown.args.insert(shown.args.begin(), shown.program);
      shown.program = "pkexec";
    }
    return command::shown_command(shown);
  }
  if (const auto program = command::resolve_program(shown))
    shown.program = program.value().native();
  return command::shown_command(shown);
}

bool plausible_package_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes || name.front() == '-' || name.front() == '.') {
    return false;
  }
  return std::all_of(name.begin(), name.end(), name_character);
}

std::string_view removal_kind_key(RemovalKind kind) {
  switch (kind) {
    case RemovalKind::Deb:
      return "deb";
    case RemovalKind::Dnf:
      return "dnf";
    case RemovalKind::Zypper:
      return "zypper";
    case RemovalKind::Pacman:
      return "pacman";
    case RemovalKind::Flatpak:
      return "flatpak";
    case RemovalKind::Snap:
      return "snap";
    case RemovalKind::AppImage:
      return "appimage";
  }
  return "";
}

std::string plan_text(const LinuxRemovalPlan& plan) {
  auto text = std::string(removal_kind_key(plan.kind)) + ":" + helpers::lossy_utf8(plan.target);
  if (const auto removal = removal_command(plan)) text += "\n" + shown_removal(*removal);
  return text;
}

std::optional<LinuxRemovalPlan> linux_removal_plan(const std::string& appPath) {
  if (appPath.empty() || helpers::holds_nul_byte(appPath)) return std::nullopt;
  const fs::path path(appPath);
  std::optional<LinuxRemovalPlan> plan;
  if (is_appimage_name(path)) {
    if (regular_file_at(path))
      plan = LinuxRemovalPlan{RemovalKind::AppImage, appPath, false, std::nullopt};
  } else if (path.extension() == ".desktop") {
    plan = entry_plan(path);
  } else {
    plan = package_plan({appPath});
  }
  if (plan && !fits(*plan)) return std::nullopt;
  return plan;
}

std::optional<std::string> linux_uninstall_plan_of(const std::string& appPath) {
  const auto plan = linux_removal_plan(appPath);
  if (!plan) return std::nullopt;
  return plan_text(*plan);
}

}  // namespace zt::apps
