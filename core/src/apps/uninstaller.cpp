#include "apps/uninstaller.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>
#include <vector>

#include "apps/app_roots.h"
#include "apps/desktop_apps.h"
#include "apps/leftovers.h"
#include "apps/linux_removal.h"
#include "apps/tree_size.h"
#include "cleaner/clean_executor.h"
#include "cleaner/scan_context.h"
#include "deletion/deletion_check.h"
#include "deletion/path_components.h"
#include "engines/apps_engine.h"
#include "helpers/path_text.h"
#include "platform/trash.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 7> kProtectedApplications{
    "/Applications/Utilities",
    "/Applications/Safari.app",
    "/Applications/App Store.app",
    "/Applications/System Preferences.app",
    "/Applications/System Settings.app",
    "/Applications/Finder.app",
    "/System"};

std::string blocked(const std::string& target, const std::string& reason) {
  return "\tBlocked: " + helpers::shown_path(target) + " (" + reason + ")";
}

bool exists_following_links(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

bool is_inside(const fs::path& path, const fs::path& folder) {
  return deletion::starts_with_components(deletion::split_components(path.native()),
                                          deletion::split_components(folder.native()));
}

bool is_strictly_inside(const fs::path& path, const fs::path& folder) {
  const auto pathParts = deletion::split_components(path.native());
  const auto folderParts = deletion::split_components(folder.native());
  return pathParts.size() > folderParts.size() &&
         deletion::starts_with_components(pathParts, folderParts);
}

// A place with every link already resolved lies strictly inside a leftover folder.
bool place_in_leftover_folder(const fs::path& place) {
  std::error_code error;
  for (const auto& folder : leftover_folders()) {
    const auto canonicalFolder = fs::canonical(folder, error);
    if (!error && is_strictly_inside(place, canonicalFolder)) return true;
  }
  return false;
}

// The bundle's own executable lies inside it.
bool is_own_bundle(const std::string& appPath) {
  const auto executable = own_executable();
  return executable && is_inside(canonical_or_given(*executable), canonical_or_given(appPath));
}

// A directory bundle ("*.app") directly inside the system Applications folder.
bool sits_in_applications_folder(const std::string& appPath) {
  std::error_code error;
  const auto applications = fs::canonical(app_roots().systemApplications, error);
  if (error) return false;
  const auto bundle = fs::canonical(appPath, error);
  if (error || bundle.extension().native() != ".app" || !fs::is_directory(bundle, error)) {
    return false;
  }
  return deletion::split_components(bundle.parent_path().native()) ==
         deletion::split_components(applications.native());
}

// The deletion check's refusal, apart from the protected system roots reported before it.
std::optional<std::string> deletion_check_refusal(const std::string& target) {
  const auto code = deletion::deletion_refusal_code(target);
  if (!code) return std::nullopt;
  return blocked(target, *code);
}

std::uint64_t measured_bytes(const std::string& target) {
  return removal_bytes(target).value_or(0);
}

std::optional<std::string> remove_entry(const std::string& target, bool toTrash) {
  if (toTrash) {
    const auto moved = platform::trash().move_to_trash(target);
    if (!moved) return moved.error().message;
    return std::nullopt;
  }
  std::error_code error;
  fs::remove_all(target, error);
  if (error) return error.message();
  return std::nullopt;
}

// A leftover deleted for good goes as a clean deletes it: through its folder opened with no
// link followed on the way, so a folder swapped for a link cannot lead the deletion elsewhere.
// What it freed leaves out the files that keep another name.
RemovalOutcome delete_leftover(const std::string& target) {
  const auto outcome = cleaner::clean_paths_with({target}, false, {});
  if (!outcome.failures.empty()) return outcome.failures.front();
  if (outcome.removedPaths.empty()) return "Not found: " + target;
  return outcome.freedBytes;
}

// A bundle directly in the Applications folder lies under that protected root by nature;
// any other protected root still refuses it.
std::optional<std::string> applications_bundle_refusal(const std::string& appPath) {
  const auto root = deletion::protected_system_root(appPath);
  const auto applications = deletion::split_components(app_roots().systemApplications.native());
  if (root && deletion::split_components(*root) != applications) {
    return blocked(appPath, "protected system path under " + *root);
  }
  return protected_application_refusal(appPath);
}

// A Linux application is a desktop entry or an AppImage; its package tool removes it.
bool is_linux_application(const std::string& appPath) {
  if (cleaner::this_platform() != cleaner::HostPlatform::Linux) return false;
  const fs::path path(appPath);
  return path.extension() == ".desktop" || is_appimage_name(path);
}

// Flatpak keeps the user's installed applications and runtimes there; only flatpak changes it.
std::optional<std::string> managed_location_refusal(const std::string& target) {
  const auto installation = user_flatpak_installation();
  if (!installation || !is_inside(canonical_or_given(target), canonical_or_given(*installation))) {
    return std::nullopt;
  }
  return blocked(target, "managed by Flatpak");
}

std::vector<std::string> existing_paths(const std::vector<std::string>& paths) {
  std::vector<std::string> existing;
  for (const auto& path : paths) {
    std::error_code error;
    if (fs::symlink_status(path, error).type() != fs::file_type::not_found) {
      existing.push_back(path);
    }
  }
  return existing;
}

RemovalOutcome bundle_outcome(const std::string& appPath, bool toTrash) {
  if (is_own_bundle(appPath)) return blocked(appPath, "Zelmor Tarvo itself");
  if (sits_in_applications_folder(appPath)) {
    if (auto refusal = applications_bundle_refusal(appPath)) return *refusal;
    return remove_uninstall_path(appPath, toTrash);
  }
  return check_uninstall_refusal(appPath, toTrash);
}

}  // namespace

fs::path canonical_or_given(const fs::path& path) {
  std::error_code error;
  auto canonical = fs::canonical(path, error);
  return error ? path : canonical;
}

std::optional<std::string> protected_application_refusal(const std::string& target) {
  const std::vector<deletion::PathComponents> forms{
      deletion::split_components(fs::path(target).lexically_normal().native()),
      deletion::split_components(canonical_or_given(target).native())};
  for (const auto entry : kProtectedApplications) {
    const auto entryParts = deletion::split_components(entry);
    for (const auto& form : forms) {
      if (deletion::starts_with_components(form, entryParts))
        return blocked(target, "protected application");
    }
  }
  return std::nullopt;
}

std::optional<std::string> uninstall_refusal(const std::string& target) {
  // The system would act on the part before the NUL, which may be a protected folder or
  // someone else's file: the NUL itself is the reason.
  if (helpers::holds_nul_byte(target)) return "\t" + deletion::nul_byte_refusal_line(target);
  if (auto root = deletion::protected_system_root(target)) {
    return blocked(target, "protected system path under " + *root);
  }
  if (auto refusal = protected_application_refusal(target)) return refusal;
  return deletion_check_refusal(target);
}

namespace {

constexpr std::string_view kNulReason = "a NUL byte in the path: no file is named so";

// The reason inside a "\tBlocked: <path> (<reason>)" line, its path shown escaped.
std::string reason_of(const std::string& line, const std::string& target) {
  const auto start = std::string("\tBlocked: ").size() + helpers::shown_path(target).size() + 2;
  return line.substr(start, line.size() - start - 1);
}

bool is_link(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Where the entry itself lies, its folder's links resolved but not a link of its own.
fs::path own_place(const std::string& path) {
  const fs::path given(path);
  return canonical_or_given(given.parent_path()) / given.filename();
}

std::optional<std::string> place_refusal_reason(const std::string& target) {
  if (helpers::holds_nul_byte(target)) return std::string(kNulReason);
  if (auto refusal = uninstall_refusal(target)) return reason_of(*refusal, target);
  if (auto managed = managed_location_refusal(target)) return reason_of(*managed, target);
  if (!lies_in_leftover_folder(target)) return "outside the application's library folders";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> leftover_refusal_reason(const std::string& target) {
  auto reason = place_refusal_reason(target);
  if (!reason || !is_link(target) || !place_in_leftover_folder(own_place(target))) return reason;
  return "link to " + helpers::shown_path(canonical_or_given(target));
}

RemovalOutcome check_uninstall_refusal(const std::string& target, bool toTrash) {
  if (auto refusal = uninstall_refusal(target)) return *refusal;
  return remove_uninstall_path(target, toTrash);
}

RemovalOutcome remove_uninstall_path(const std::string& target, bool toTrash) {
  if (!exists_following_links(target)) return "Not found: " + target;
  const auto size = measured_bytes(target);
  if (auto failure = remove_entry(target, toTrash)) return target + ": " + *failure;
  return size;
}

bool lies_in_leftover_folder(const std::string& target) {
  std::error_code error;
  const auto canonicalTarget = fs::weakly_canonical(target, error);
  return !error && place_in_leftover_folder(canonicalTarget);
}

namespace {

// Removes a Linux application as its plan says and records what came of it; true when it is
// gone.
bool record_linux_removal(const std::string& appPath, bridge::UninstallResultData& result) {
  const auto fail = [&result](std::string line) {
    result.failures.push_back(std::move(line));
    ++result.failedCount;
  };
  const auto plan = linux_removal_plan(appPath);
  if (!plan) {
    fail(blocked(appPath, "no removal plan"));
    return false;
  }
  if (is_own_linux_application(*plan)) {
    fail(blocked(appPath, "Zelmor Tarvo itself"));
    return false;
  }
  auto removal = remove_linux_application(appPath, *plan);
  // One removal that failed is one failure, however many lines say why.
  if (!removal.lines.empty()) ++result.failedCount;
  for (auto& line : removal.lines) result.failures.push_back(std::move(line));
  if (!removal.removed) return false;
  ++result.removedCount;
  if (plan->kind == RemovalKind::AppImage) {
    // The AppImage and its launcher went to the Trash.
    result.removedPaths.push_back(appPath);
    if (plan->target != appPath) {
      result.removedPaths.push_back(plan->target);
      ++result.removedCount;
    }
  } else {
    // The package tool removed the application, its entry with it or not (an entry that a
    // -common package ships stays): what was done is the package's removal, not the entry's.
    result.removedPackage = helpers::lossy_utf8(plan->target);
    result.removalCommand = helpers::lossy_utf8(removal.command);
  }
  result.freedBytes += removal.freedBytes;
  return true;
}

}  // namespace

bridge::UninstallResultData uninstall_application(const std::string&, const std::string& appPath,
                                                  const std::vector<std::string>& leftoverPaths,
                                                  bool toTrash) {
  bridge::UninstallResultData result;
  result.movedToTrash = toTrash;
  const auto record = [&result](const std::string& target, const RemovalOutcome& outcome) {
    if (const auto* freed = std::get_if<std::uint64_t>(&outcome)) {
      result.freedBytes += *freed;
      result.removedPaths.push_back(target);
      ++result.removedCount;
    } else {
      result.failures.push_back(std::get<std::string>(outcome));
      ++result.failedCount;
    }
  };
  // Leftovers the removal tool took away itself are neither removed here nor missing.
  std::vector<std::string> takenByTool;
  if (helpers::holds_nul_byte(appPath)) {
    record(appPath, *uninstall_refusal(appPath));
    return result;  // no application is named, so none is gone: its leftovers stay
  }
  if (!appPath.empty() && is_linux_application(appPath)) {
    const auto before = existing_paths(leftoverPaths);
    if (!record_linux_removal(appPath, result)) return result;
    const auto after = existing_paths(leftoverPaths);
    for (const auto& path : before) {
      if (std::find(after.begin(), after.end(), path) == after.end()) takenByTool.push_back(path);
    }
  } else if (!appPath.empty()) {
    const auto outcome = bundle_outcome(appPath, toTrash);
    record(appPath, outcome);
    if (std::holds_alternative<std::string>(outcome) && exists_following_links(appPath)) {
      return result;
    }
  }
  for (const auto& leftover : leftoverPaths) {
    if (std::find(takenByTool.begin(), takenByTool.end(), leftover) != takenByTool.end()) continue;
    if (auto reason = leftover_refusal_reason(leftover)) {
      record(leftover, blocked(leftover, *reason));
    } else {
      record(leftover, toTrash ? remove_uninstall_path(leftover, true) : delete_leftover(leftover));
    }
  }
  return result;
}

}  // namespace zt::apps
