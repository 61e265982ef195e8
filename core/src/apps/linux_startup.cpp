#include "apps/linux_startup.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "apps/name_rules.h"
#include "apps/startup_items.h"
#include "command/command_runner.h"
#include "desktop_entry/desktop_entry.h"
#include "helpers/dir_entries.h"
#include "helpers/home_folders.h"
#include "helpers/path_text.h"
#include "platform/environment.h"
#include "tools/temporary_output.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDesktopGroup = "[Desktop Entry]";
constexpr std::string_view kHidden = "Hidden";
constexpr std::string_view kGnomeSwitch = "X-GNOME-Autostart-enabled";
constexpr std::string_view kDesktopSuffix = ".desktop";
constexpr std::string_view kServiceSuffix = ".service";
// Autostart entries and unit files are a few hundred bytes; anything far larger is not one.
constexpr std::uintmax_t kMaxEntryBytes = 1U << 20;

std::optional<std::string> read_text(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > kMaxEntryBytes || error) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

std::vector<std::string> lines_of(std::string_view text) { return split(text, "\n"); }

bool is_group_line(std::string_view line) {
  const auto trimmed = trim(line);
  return trimmed.starts_with('[') && trimmed.ends_with(']');
}

// "Key=Value" with the spaces around "=" dropped; nothing for comments and other lines.
std::optional<std::pair<std::string, std::string>> entry_pair(std::string_view line) {
  const auto trimmed = trim(line);
  if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;
  const auto equals = trimmed.find('=');
  if (equals == std::string::npos) return std::nullopt;
  return std::pair{trim(std::string_view(trimmed).substr(0, equals)),
                   trim(std::string_view(trimmed).substr(equals + 1))};
}

std::string joined_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

std::string program_file_name(const std::string& program) {
  const auto name = fs::path(program).filename().native();
  return name.empty() ? program : helpers::lossy_utf8(name);
}

// A switched-off item does not run at login.
std::string describe(const std::string& program, bool enabled) {
  const auto runs = program.empty() ? std::string() : "Runs: " + program_file_name(program);
  if (!enabled) return runs;
  return runs.empty() ? "Runs at login" : runs + " | Runs at login";
}

std::vector<fs::path> files_ending_in(const fs::path& folder, std::string_view suffix) {
  std::error_code error;
  std::vector<fs::path> files;
  if (!fs::is_directory(folder, error)) return files;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    const auto name = entry.path().filename().native();
    if (name.size() > suffix.size() && name.ends_with(suffix)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bridge::StartupItemData autostart_item(const fs::path& file, const DesktopEntry& entry,
                                       StartupItemKind kind) {
  bridge::StartupItemData item;
  item.id = helpers::lossy_utf8(file.filename().native());
  item.name = entry.name.empty() ? helpers::lossy_utf8(file.stem().native()) : entry.name;
  item.path = file.native();
  item.kind = static_cast<std::uint8_t>(kind);
  item.enabled = !entry.off;
  item.impact = 1;
  item.description = describe(exec_program(entry.exec), item.enabled);
  item.readOnly = false;
  return item;
}

void add_autostart_items(const LinuxStartupPlaces& places,
                         std::vector<bridge::StartupItemData>& items) {
  std::set<fs::path> seen;
  std::vector<std::pair<fs::path, StartupItemKind>> folders;
  if (places.userAutostart) folders.emplace_back(*places.userAutostart, StartupItemKind::UserAgent);
  for (const auto& folder : places.systemAutostart) {
    folders.emplace_back(folder, StartupItemKind::SystemAgent);
  }
  for (const auto& [folder, kind] : folders) {
    for (const auto& file : files_ending_in(folder, kDesktopSuffix)) {
      // The more important folder's entry of a name hides the others, readable or not.
      if (!seen.insert(file.filename()).second) continue;
      const auto text = read_text(file);
      if (!text) continue;
      items.push_back(autostart_item(file, parse_desktop_entry(*text), kind));
    }
  }
}

std::optional<fs::path> unit_file(const LinuxStartupPlaces& places, const std::string& unit) {
  std::error_code error;
  for (const auto& folder : places.userUnitFolders) {
    const auto path = folder / unit;
    if (fs::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

void add_unit_items(const LinuxStartupPlaces& places, std::vector<bridge::StartupItemData>& items) {
  const auto run = command::command_runner().run(command::Command(
      "systemctl", {"--user", "list-unit-files", "--type=service", "--no-legend", "--no-pager"}));
  // Without systemd or a user manager there are no user services to list.
  if (!run || !run->success()) return;
  for (const auto& [unit, enabled] : parse_unit_file_list(helpers::lossy_utf8(run->stdoutBytes))) {
    bridge::StartupItemData item;
    item.id = unit;
    item.name = unit;
    // A unit whose file is not found is still switched by its name.
    item.path = unit;
    std::string program;
    if (const auto file = unit_file(places, unit)) {
      item.path = file->native();
      if (const auto text = read_text(*file)) {
        program = unit_exec_start(*text);
        if (auto description = unit_description(*text); !description.empty()) {
          item.name = std::move(description);
        }
      }
    }
    item.kind = static_cast<std::uint8_t>(StartupItemKind::Daemon);
    item.enabled = enabled;
    item.impact = 1;
    item.description = describe(program, enabled);
    item.readOnly = false;
    items.push_back(std::move(item));
  }
}

bool is_unit_name(std::string_view name) {
  if (name.size() <= kServiceSuffix.size() || !name.ends_with(kServiceSuffix)) return false;
  if (name.starts_with('-') || name.ends_with("@.service")) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_' || c == '@' || c == ':' || c == '\\';
  });
}

bool switch_user_unit(const std::string& path, bool enabled) {
  const auto unit = fs::path(path).filename().native();
  if (!is_unit_name(unit)) return false;
  const auto run = command::command_runner().run(command::Command(
      "systemctl", {"--user", enabled ? "enable" : "disable", "--", std::string(unit)}));
  return run && run->success();
}

// Replaces the file's text in one rename. An existing file keeps its permission bits exactly
// (a private 0600 entry stays private); a new one gets 0644 less the creation mask.
bool write_replacing(const fs::path& target, const std::string& text,
                     std::optional<mode_t> keptMode) {
  auto output = tools::create_temporary_output(target.native(), keptMode.value_or(0644));
  if (!output) return false;
  auto& file = output.value();
  if (keptMode && ::fchmod(file.fd(), *keptMode) != 0) return false;
  if (!file.write(reinterpret_cast<const unsigned char*>(text.data()), text.size())) return false;
  return !file.commit(tools::Replacing::anything()).has_value();
}

bool switch_autostart_entry(const LinuxStartupPlaces& places, const fs::path& path, bool enabled) {
  if (!places.userAutostart || path.filename().native().size() <= kDesktopSuffix.size()) {
    return false;
  }
  const auto folder = path.parent_path().lexically_normal();
  const auto& user = *places.userAutostart;
  const bool inUser = folder == user.lexically_normal();
  const bool inSystem =
      std::any_of(places.systemAutostart.begin(), places.systemAutostart.end(),
                  [&](const fs::path& system) { return folder == system.lexically_normal(); });
  if (!inUser && !inSystem) return false;
  const auto target = user / path.filename();
  std::error_code error;
  const auto status = fs::symlink_status(target, error);
  const bool copyExists = fs::exists(status);
  // A link or anything but a plain file in the user's folder is the user's own arrangement;
  // it is not replaced by a copy.
  if (copyExists && !fs::is_regular_file(status)) return false;
  const auto text = read_text(copyExists ? target : path);
  if (!text) return false;
  fs::create_directories(user, error);
  if (error) return false;
  std::optional<mode_t> keptMode;
  if (copyExists) keptMode = static_cast<mode_t>(status.permissions() & fs::perms::mask);
  return write_replacing(target, desktop_entry_switched(*text, enabled), keptMode);
}

}  // namespace

LinuxStartupPlaces LinuxStartupPlaces::of_environment() {
  LinuxStartupPlaces places;
  const auto config = helpers::xdg_base_dir("XDG_CONFIG_HOME", ".config");
  const auto data = helpers::xdg_base_dir("XDG_DATA_HOME", ".local/share");
  if (config) places.userAutostart = *config / "autostart";
  for (const auto& dir :
       split(platform::environment().variable("XDG_CONFIG_DIRS").value_or(""), ":")) {
    if (dir.starts_with('/')) places.systemAutostart.push_back(fs::path(dir) / "autostart");
  }
  if (places.systemAutostart.empty()) places.systemAutostart.emplace_back("/etc/xdg/autostart");
  if (config) places.userUnitFolders.push_back(*config / "systemd" / "user");
  places.userUnitFolders.emplace_back("/etc/systemd/user");
  if (data) places.userUnitFolders.push_back(*data / "systemd" / "user");
  places.userUnitFolders.emplace_back("/usr/local/lib/systemd/user");
  places.userUnitFolders.emplace_back("/usr/lib/systemd/user");
  return places;
}

DesktopEntry parse_desktop_entry(std::string_view text) {
  const auto group = helpers::DesktopEntry::parse(text);
  return {group.value("Name").value_or(""), group.value("Exec").value_or(""),
          group.flag(kHidden) || group.value(kGnomeSwitch) == "false"};
}

std::string desktop_entry_switched(std::string_view text, bool enabled) {
  auto lines = lines_of(text);
  // Lines written here end as the line they replace or follow does (CR LF files stay so).
  const auto ending = [&lines](std::size_t i) {
    return std::string(lines[i].ends_with('\r') ? "\r" : "");
  };
  const std::string hidden = std::string(kHidden) + (enabled ? "=false" : "=true");
  std::optional<std::size_t> header;
  bool written = false;
  bool inEntry = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (is_group_line(lines[i])) {
      inEntry = trim(lines[i]) == kDesktopGroup;
      if (inEntry && !header) header = i;
      continue;
    }
    const auto pair = entry_pair(lines[i]);
    if (!inEntry || !pair) continue;
    if (pair->first == kHidden) {
      lines[i] = hidden + ending(i);
      written = true;
    } else if (pair->first == kGnomeSwitch && enabled) {
      lines[i] = std::string(kGnomeSwitch) + "=true" + ending(i);
    }
  }
  if (!written) {
    if (header) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*header + 1),
                   hidden + ending(*header));
    } else {
      const auto end = ending(0);
      lines.insert(lines.begin(), {std::string(kDesktopGroup) + end, hidden + end});
    }
  }
  return joined_lines(lines);
}

std::vector<std::pair<std::string, bool>> parse_unit_file_list(std::string_view output) {
  std::vector<std::pair<std::string, bool>> units;
  for (const auto& line : lines_of(output)) {
    std::vector<std::string> fields;
    for (auto& field : split(trim(line), " ")) {
      if (!field.empty()) fields.push_back(std::move(field));
    }
    if (fields.size() < 2 || !is_unit_name(fields[0])) continue;
    if (fields[1] == "enabled") units.emplace_back(fields[0], true);
    if (fields[1] == "disabled") units.emplace_back(fields[0], false);
  }
  return units;
}

std::string exec_program(std::string_view exec) {
  const auto text = trim(exec);
  if (text.empty()) return {};
  std::string program;
  if (text.front() == '"') {
    // A quoted program: backslash escapes the next character up to the closing quote.
    for (std::size_t i = 1; i < text.size() && text[i] != '"'; ++i) {
      if (text[i] == '\\' && i + 1 < text.size()) ++i;
      program += text[i];
    }
    return program;
  }
  const auto end = text.find_first_of(" \t");
  return text.substr(0, end);
}

std::string unit_exec_start(std::string_view unitText) {
  for (const auto& line : lines_of(unitText)) {
    const auto pair = entry_pair(line);
    if (!pair || pair->first != "ExecStart") continue;
    const auto start = pair->second.find_first_not_of("-@:+!");
    if (start == std::string::npos) continue;
    if (auto program = exec_program(std::string_view(pair->second).substr(start));
        !program.empty()) {
      return program;
    }
  }
  return {};
}

std::string unit_description(std::string_view unitText) {
  for (const auto& line : lines_of(unitText)) {
    const auto pair = entry_pair(line);
    if (pair && pair->first == "Description") return pair->second;
  }
  return {};
}

std::vector<bridge::StartupItemData> list_linux_startup_items(const LinuxStartupPlaces& places) {
  std::vector<bridge::StartupItemData> items;
  add_autostart_items(places, items);
  add_unit_items(places, items);
  return items;
}

bool switch_linux_startup_item(const LinuxStartupPlaces& places, const std::string& path,
                               bool enabled) {
  if (path.ends_with(kDesktopSuffix)) return switch_autostart_entry(places, path, enabled);
  if (path.ends_with(kServiceSuffix)) return switch_user_unit(path, enabled);
  return false;
}

}  // namespace zt::apps
