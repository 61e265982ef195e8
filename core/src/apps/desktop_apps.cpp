#include "apps/desktop_apps.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "apps/app_roots.h"
#include "apps/name_rules.h"
#include "cleaner/old_children.h"
#include "helpers/home_folders.h"
#include "helpers/path_text.h"
#include "platform/environment.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDesktopSuffix = ".desktop";
constexpr int kMaxFolderDepth = 4;

// The path without "." and ".." parts and without a trailing "/", so places compare alike.
fs::path normal(const fs::path& path) {
  auto normalised = path.lexically_normal();
  if (!normalised.has_filename() && normalised.has_parent_path() && normalised != "/") {
    normalised = normalised.parent_path();
  }
  return normalised;
}

// A system place ("/usr/share") below the system root.
fs::path system_place(std::string_view absolute) {
  while (absolute.starts_with('/')) absolute.remove_prefix(1);
  return normal(app_roots().systemRoot / absolute);
}

std::optional<fs::path> user_data_folder() {
  const auto data = helpers::xdg_base_dir("XDG_DATA_HOME", ".local/share");
  if (!data) return std::nullopt;
  return normal(*data);
}

std::vector<std::string> system_data_folders() {
  std::vector<std::string> folders;
  const auto named = platform::environment().variable("XDG_DATA_DIRS").value_or("");
  for (const auto& folder : split(named, ":")) {
    if (folder.starts_with('/')) folders.push_back(folder);
  }
  if (folders.empty()) folders = {"/usr/local/share", "/usr/share"};
  return folders;
}

bool contains_path(const std::vector<EntryFolder>& folders, const fs::path& applications) {
  return std::any_of(folders.begin(), folders.end(),
                     [&](const auto& folder) { return folder.path == applications; });
}

std::string lower_ascii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool regular_file(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool try_exec_missing(const helpers::DesktopEntry& entry);

// Desktops show an application entry that is neither NoDisplay nor Hidden and whose TryExec
// program, when it names one, is installed.
bool shown_application(const helpers::DesktopEntry& entry) {
  return entry.value("Type") == "Application" && !entry.flag("NoDisplay") &&
         !entry.flag("Hidden") && !try_exec_missing(entry);
}

// The user's own entry takes from the entry it overrides who installed the application: the
// entry itself, and the Flatpak or snap that exported it.
void take_owner_from(DesktopApp& app, const fs::path& path, const helpers::DesktopEntry& entry,
                     const EntryFolder& folder) {
  app.overridden = path;
  if (app.origin != EntryOrigin::Plain) return;
  const auto owner = describe_desktop_app(path, entry, folder, app.id);
  if (owner.origin == EntryOrigin::Flatpak || owner.origin == EntryOrigin::Snap) {
    app.origin = owner.origin;
    app.target = owner.target;
  }
}

// The folders that hold the programs a launcher names without a path.
constexpr std::string_view kProgramFolders[] = {"/usr/local/bin",  "/usr/bin",        "/bin",
                                                "/usr/local/sbin", "/usr/sbin",       "/sbin",
                                                "/usr/games",      "/usr/local/games"};

std::optional<fs::path> program_place(const std::string& program) {
  std::error_code error;
  if (program.starts_with('/')) {
    auto place = system_place(program);
    return fs::exists(place, error) ? std::optional(place) : std::nullopt;
  }
  if (program.empty() || program.find('/') != std::string::npos) return std::nullopt;
  for (const auto folder : kProgramFolders) {
    auto place = system_place(folder) / program;
    if (fs::exists(place, error)) return place;
  }
  return std::nullopt;
}

bool executable_file(const fs::path& path) {
  std::error_code error;
  const auto status = fs::status(path, error);
  constexpr auto kAnyExecute =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return !error && fs::is_regular_file(status) &&
         (status.permissions() & kAnyExecute) != fs::perms::none;
}

// Where a program that an entry names without a path is looked up: the folders of PATH, as
// desktops look, and the system's program folders, which the desktop session's PATH holds
// even where this program was started with a shorter one.
std::vector<fs::path> search_folders() {
  std::vector<fs::path> folders;
  for (const auto& folder : split(platform::environment().variable("PATH").value_or(""), ":")) {
    if (folder.starts_with('/')) folders.push_back(system_place(folder));
  }
  for (const auto folder : kProgramFolders) folders.push_back(system_place(folder));
  return folders;
}

// The entry names a TryExec program that is not there as an executable file.
bool try_exec_missing(const helpers::DesktopEntry& entry) {
  const auto program = entry.value("TryExec");
  if (!program || program->empty()) return false;
  if (program->starts_with('/')) return !executable_file(system_place(*program));
  if (program->find('/') != std::string::npos) return true;
  const auto folders = search_folders();
  return std::none_of(folders.begin(), folders.end(),
                      [&](const fs::path& folder) { return executable_file(folder / *program); });
}

// The program a launcher starts is not installed: an absolute path that names no executable
// file, or a bare name that no program folder holds. A relative path cannot be told.
bool program_missing(const std::string& program) {
  if (program.empty()) return false;
  if (program.starts_with('/')) {
    return !executable_file(program) && !executable_file(system_place(program));
  }
  if (program.find('/') != std::string::npos) return false;
  const auto folders = search_folders();
  return std::none_of(folders.begin(), folders.end(),
                      [&](const fs::path& folder) { return executable_file(folder / program); });
}

// A launcher of the user's own that stands for no other entry and whose program is gone
// (a copy the user kept of a removed package's entry): it launches nothing, so it is no
// application; the uninstall of the package offers it as a leftover.
bool is_stale_user_launcher(const DesktopApp& app) {
  return app.userOwn && !app.overridden && app.origin == EntryOrigin::Plain &&
         program_missing(app.program);
}

// The file names below an applications folder that a desktop-file id may stand for: a "-" of
// the id may be a sub-folder's "/" ("kde-tool" is kde/tool.desktop or kde-tool.desktop).
std::vector<std::string> entry_names(const std::string& id) {
  constexpr std::size_t kMaxFolderDashes = 4;
  std::vector<std::string> names{id};
  std::size_t dashes = 0;
  for (std::size_t at = id.find('-'); at != std::string::npos && dashes < kMaxFolderDashes;
       at = id.find('-', at + 1), ++dashes) {
    const auto count = names.size();
    for (std::size_t k = 0; k < count; ++k) {
      auto name = names[k];
      name[at] = '/';
      names.push_back(std::move(name));
    }
  }
  for (auto& name : names) name += kDesktopSuffix;
  return names;
}

struct FolderWalk {
  const EntryFolder& folder;
  std::unordered_set<std::string>& seen;
  // The user's own entries by id, while the entry they override is not yet found.
  std::unordered_map<std::string, std::size_t>& userEntries;
  std::vector<DesktopApp>& apps;

  void walk(const fs::path& dir, const std::string& idPrefix, int depth) {
    for (const auto& path : cleaner::list_dir_sorted(dir)) {
      const auto name = path.filename().native();
      std::error_code typeError;
      if (fs::is_directory(path, typeError)) {
        if (depth < kMaxFolderDepth) walk(path, idPrefix + name + "-", depth + 1);
        continue;
      }
      if (!name.ends_with(kDesktopSuffix) || !regular_file(path)) continue;
      auto id = idPrefix + name.substr(0, name.size() - kDesktopSuffix.size());
      if (!seen.insert(id).second) {  // an earlier folder's entry of this id counts
        overridden_by_user(id, path);
        continue;
      }
      const auto parsed = helpers::read_desktop_entry(path);
      if (!parsed || parsed->value("Type") != "Application") continue;
      const bool hidden = !shown_application(*parsed);
      if (hidden && !folder.userOwn) continue;
      if (folder.userOwn) userEntries.emplace(id, apps.size());
      apps.push_back(describe_desktop_app(path, *parsed, folder, std::move(id)));
      apps.back().hidden = hidden;
    }
  }

  void overridden_by_user(const std::string& id, const fs::path& path) {
    const auto user = userEntries.find(id);
    if (user == userEntries.end()) return;
    const auto index = user->second;
    userEntries.erase(user);
    const auto parsed = helpers::read_desktop_entry(path);
    if (parsed && shown_application(*parsed)) take_owner_from(apps[index], path, *parsed, folder);
  }
};

}  // namespace

bool is_appimage_name(const fs::path& path) {
  return lower_ascii(path.filename().native()).ends_with(".appimage");
}

std::optional<fs::path> user_flatpak_installation() {
  const auto home = helpers::home_dir();
  if (!home) return std::nullopt;
  return normal(*home / ".local/share/flatpak");
}

std::vector<EntryFolder> desktop_entry_folders() {
  std::vector<EntryFolder> folders;
  const auto add = [&folders](const fs::path& dataFolder, EntryOrigin origin, bool userOwn) {
    auto applications = normal(dataFolder / "applications");
    if (!contains_path(folders, applications)) {
      folders.push_back({std::move(applications), origin, userOwn});
    }
  };
  const auto installation = user_flatpak_installation();
  const auto userFlatpak =
      installation ? std::optional(normal(*installation / "exports/share")) : std::nullopt;
  const auto systemFlatpak = system_place("/var/lib/flatpak/exports/share");
  const auto snaps = system_place("/var/lib/snapd/desktop");
  const auto origin_of = [&](const fs::path& folder) {
    if (folder == systemFlatpak || folder == userFlatpak) return EntryOrigin::Flatpak;
    return folder == snaps ? EntryOrigin::Snap : EntryOrigin::Plain;
  };

  if (const auto data = user_data_folder()) add(*data, EntryOrigin::Plain, true);
  for (const auto& folder : system_data_folders()) {
    const auto place = system_place(folder);
    add(place, origin_of(place), false);
  }
  add(system_place("/usr/local/share"), EntryOrigin::Plain, false);
  add(system_place("/usr/share"), EntryOrigin::Plain, false);
  if (userFlatpak) add(*userFlatpak, EntryOrigin::Flatpak, false);
  add(systemFlatpak, EntryOrigin::Flatpak, false);
  add(snaps, EntryOrigin::Snap, false);
  return folders;
}

DesktopApp describe_desktop_app(const fs::path& path, const helpers::DesktopEntry& entry,
                                const EntryFolder& folder, std::string id) {
  DesktopApp app;
  app.path = path;
  app.userOwn = folder.userOwn;
  const auto name = trim(helpers::lossy_utf8(entry.value("Name").value_or("")));
  app.name = name.empty() ? helpers::lossy_utf8(id) : name;
  app.appImageVersion = helpers::lossy_utf8(entry.value("X-AppImage-Version").value_or(""));
  const auto flatpak = entry.value("X-Flatpak").value_or("");
  const auto snap = entry.value("X-SnapInstanceName").value_or("");
  app.program = helpers::launched_program(helpers::exec_words(entry.value("Exec").value_or("")));
  app.tryExecMissing = try_exec_missing(entry);
  const auto& program = app.program;
  if (!flatpak.empty() || folder.origin == EntryOrigin::Flatpak) {
    app.origin = EntryOrigin::Flatpak;
    app.target = flatpak.empty() ? id : flatpak;
  } else if (!snap.empty() || folder.origin == EntryOrigin::Snap) {
    app.origin = EntryOrigin::Snap;
    app.target = snap.empty() ? id.substr(0, id.find('_')) : snap;
  } else if (program.starts_with('/') && is_appimage_name(program)) {
    app.origin = EntryOrigin::AppImage;
    app.target = program;
  }
  app.id = std::move(id);
  return app;
}

std::vector<DesktopApp> scan_desktop_apps() {
  std::vector<DesktopApp> apps;
  std::unordered_set<std::string> seen;
  std::unordered_map<std::string, std::size_t> userEntries;
  for (const auto& folder : desktop_entry_folders()) {
    FolderWalk{folder, seen, userEntries, apps}.walk(folder.path, {}, 1);
  }
  std::erase_if(apps, is_stale_user_launcher);
  return apps;
}

std::vector<std::string> owner_files(const DesktopApp& app) {
  if (app.userOwn && !app.overridden) return {};
  std::vector<std::string> files;
  if (const auto place = program_place(app.program)) {
    files.push_back(place->native());
    std::error_code error;
    const auto target = fs::canonical(*place, error);
    if (!error && target != *place) files.push_back(target.native());
  }
  files.push_back(app.overridden ? app.overridden->native() : app.path.native());
  return files;
}

std::optional<DesktopApp> read_desktop_app(const fs::path& path) {
  const auto parsed = helpers::read_desktop_entry(path);
  if (!parsed) return std::nullopt;
  const auto file = normal(path);
  const auto folders = desktop_entry_folders();
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const auto relative = file.lexically_relative(folders[i].path).native();
    if (relative.empty() || relative.starts_with("..")) continue;
    auto id = relative.ends_with(kDesktopSuffix)
                  ? relative.substr(0, relative.size() - kDesktopSuffix.size())
                  : relative;
    std::replace(id.begin(), id.end(), '/', '-');
    auto app = describe_desktop_app(path, *parsed, folders[i], id);
    app.hidden = !shown_application(*parsed);
    if (!folders[i].userOwn) return app;
    // The entry of the same id in a later folder is the one the user's entry overrides.
    const auto names = entry_names(id);
    for (std::size_t j = i + 1; j < folders.size(); ++j) {
      for (const auto& name : names) {
        const auto candidate = folders[j].path / name;
        if (!regular_file(candidate)) continue;
        const auto entry = helpers::read_desktop_entry(candidate);
        if (entry && shown_application(*entry)) take_owner_from(app, candidate, *entry, folders[j]);
        return app;
      }
    }
    return app;
  }
  return describe_desktop_app(path, *parsed, EntryFolder{}, file.stem().native());
}

std::vector<fs::path> appimage_files() {
  std::vector<fs::path> files;
  const auto home = helpers::home_dir();
  if (!home) return files;
  for (const auto& folder : {*home / "Applications", *home / ".local/bin"}) {
    for (auto& path : cleaner::list_dir_sorted(folder)) {
      if (is_appimage_name(path) && regular_file(path)) files.push_back(std::move(path));
    }
  }
  return files;
}

}  // namespace zt::apps
