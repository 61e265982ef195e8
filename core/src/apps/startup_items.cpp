#include "apps/startup_items.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <system_error>

#include "apps/app_roots.h"
#include "apps/linux_startup.h"
#include "apps/name_rules.h"
#include "command/command_runner.h"
#include "engines/apps_engine.h"
#include "helpers/dir_entries.h"
#include "helpers/home_folders.h"
#include "helpers/path_text.h"
#include "helpers/property_list.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kDefaultUid = 501;
constexpr std::string_view kLoginItemNamesScript =
    "tell application \"System Events\" to get the name of every login item";
constexpr std::string_view kLoginItemPathsScript =
    "tell application \"System Events\" to get the path of every login item";

std::mutex listedDaemonsMutex;
std::set<std::string> listedDaemons;

std::optional<std::string> successful_output(const command::Command& command) {
  const auto run = command::command_runner().run(command);
  if (!run || !run->success()) return std::nullopt;
  return helpers::lossy_utf8(run->stdoutBytes);
}

std::vector<std::string> lines_of(std::string_view text) {
  auto lines = split(text, "\n");
  for (auto& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::string program_of(const helpers::PlistValue& plist) {
  if (auto program = plist.string_at("Program")) return *program;
  if (const auto* args = plist.find("ProgramArguments"); args && args->array()) {
    if (!args->array()->empty() && args->array()->front().string()) {
      return *args->array()->front().string();
    }
  }
  return {};
}

std::string program_file_name(const std::string& program) {
  const auto name = fs::path(program).filename().native();
  if (name.empty() || helpers::lossy_utf8(name) != name) return program;
  return name;
}

std::string describe(const helpers::PlistValue& plist, const std::string& program) {
  std::vector<std::string> parts;
  if (!program.empty()) parts.push_back("Runs: " + program_file_name(program));
  const auto* runAtLoad = plist.find("RunAtLoad");
  if (runAtLoad && runAtLoad->boolean() == true) parts.emplace_back("Runs at login");
  if (plist.find("KeepAlive") != nullptr) parts.emplace_back("Keep alive");
  if (const auto* interval = plist.find("StartInterval");
      interval && std::holds_alternative<std::int64_t>(interval->storage())) {
    parts.push_back("Every " + std::to_string(std::get<std::int64_t>(interval->storage())) + "s");
  }
  if (parts.empty()) return "Launch agent";
  std::string joined;
  for (const auto& part : parts) joined += (joined.empty() ? "" : " | ") + part;
  return joined;
}

std::optional<bridge::StartupItemData> launchd_item(
    const fs::path& file, StartupItemKind kind, const std::unordered_set<std::string>& disabled) {
  const auto plist = helpers::read_property_list_file(file);
  if (!plist || plist->dict() == nullptr) return std::nullopt;
  const auto label = plist->string_at("Label");
  if (!label || label->empty()) return std::nullopt;
  bridge::StartupItemData item;
  item.id = *label;
  item.name = display_name_from_label(*label);
  item.path = file.native();
  item.kind = static_cast<std::uint8_t>(kind);
  const auto* disabledKey = plist->find("Disabled");
  item.enabled = !(disabledKey && disabledKey->boolean() == true) && !disabled.contains(*label);
  const auto* runAtLoad = plist->find("RunAtLoad");
  const bool runsAtLoad = runAtLoad && runAtLoad->boolean() == true;
  item.impact = runsAtLoad ? (plist->find("KeepAlive") ? 2 : 1) : 0;
  item.description = describe(plist.value(), program_of(plist.value()));
  item.readOnly = label->starts_with("com.apple.") || label->starts_with("com.openssh") ||
                  label->starts_with("org.ntp");
  return item;
}

fs::path disabled_services_plist(const std::string& domain) {
  const auto& folder = app_roots().launchdDisabledFolder;
  if (domain.starts_with("gui/")) return folder / ("disabled." + domain.substr(4) + ".plist");
  return folder / "disabled.plist";
}

void remember_daemons(const std::vector<bridge::StartupItemData>& items) {
  std::set<std::string> daemons;
  for (const auto& item : items) {
    if (item.kind == static_cast<std::uint8_t>(StartupItemKind::Daemon)) daemons.insert(item.path);
  }
  std::lock_guard lock(listedDaemonsMutex);
  listedDaemons = std::move(daemons);
}

}  // namespace

std::uint32_t current_user_id() {
  const auto output = successful_output(command::Command("id", {"-u"}));
  if (!output) return kDefaultUid;
  const std::string text = trim(*output);
  std::string digits(text.starts_with('+') ? text.substr(1) : text);
  std::uint32_t uid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), uid);
  if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
    return kDefaultUid;
  }
  return uid;
}

std::string display_name_from_label(std::string_view label) {
  const auto pieces = split(label, ".");
  if (pieces.size() < 3) return std::string(label);
  std::string name;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    if (i > 1) name += ' ';
    name += capitalize_first(pieces[i]);
  }
  return name;
}

std::unordered_set<std::string> parse_print_disabled(std::string_view output) {
  std::unordered_set<std::string> labels;
  for (const auto& line : lines_of(output)) {
    if (line.find("=> disabled") == std::string::npos) continue;
    const auto first = line.find('"');
    if (first == std::string::npos) continue;
    const auto second = line.find('"', first + 1);
    if (second == std::string::npos) continue;
    labels.insert(line.substr(first + 1, second - first - 1));
  }
  return labels;
}

std::unordered_set<std::string> disabled_launchd_labels(const std::string& domain) {
  std::unordered_set<std::string> labels;
  if (auto output = successful_output(command::Command("launchctl", {"print-disabled", domain}))) {
    labels = parse_print_disabled(*output);
  }
  const auto plist = helpers::read_property_list_file(disabled_services_plist(domain));
  if (plist && plist->dict() != nullptr) {
    for (const auto& [key, value] : *plist->dict()) {
      if (value.boolean() == true) labels.insert(key);
    }
  }
  return labels;
}

void scan_launchd_folder(const fs::path& folder, StartupItemKind kind,
                         const std::unordered_set<std::string>& disabled,
                         std::vector<bridge::StartupItemData>& items) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    if (entry.path().extension().native() != ".plist") continue;
    if (auto item = launchd_item(entry.path(), kind, disabled)) items.push_back(std::move(*item));
  }
}

std::vector<bridge::StartupItemData> login_items_from(std::string_view names,
                                                      std::string_view paths) {
  const auto pieces = [](std::string_view text) {
    std::vector<std::string> kept;
    for (auto& piece : split(trim(text), ", ")) {
      if (!piece.empty()) kept.push_back(std::move(piece));
    }
    return kept;
  };
  const auto nameList = pieces(names);
  const auto pathList = pieces(paths);
  std::vector<bridge::StartupItemData> items;
  for (std::size_t i = 0; i < nameList.size(); ++i) {
    const auto& name = nameList[i];
    bridge::StartupItemData item;
    auto id = lower(name);
    std::replace(id.begin(), id.end(), ' ', '.');
    item.id = "loginitem." + id;
    item.name = name;
    item.path = i < pathList.size() ? pathList[i] : std::string();
    item.kind = static_cast<std::uint8_t>(StartupItemKind::LoginItem);
    item.enabled = true;
    item.impact = 1;
    item.description = "Login item (System Settings)";
    item.readOnly = name.starts_with("com.apple") || name == "iTunesHelper";
    items.push_back(std::move(item));
  }
  return items;
}

bool listed_as_daemon(const std::string& path) {
  std::lock_guard lock(listedDaemonsMutex);
  return listedDaemons.contains(path);
}

std::vector<bridge::StartupItemData> list_launchd_startup_items() {
  const auto userDomain = "gui/" + std::to_string(current_user_id());
  const auto userDisabled = disabled_launchd_labels(userDomain);
  const auto systemDisabled = disabled_launchd_labels("system");
  std::vector<bridge::StartupItemData> items;
  if (const auto home = helpers::home_dir()) {
    scan_launchd_folder(*home / "Library" / "LaunchAgents", StartupItemKind::UserAgent,
                        userDisabled, items);
  }
  const auto& roots = app_roots();
  scan_launchd_folder(roots.systemLaunchAgents, StartupItemKind::SystemAgent, userDisabled, items);
  scan_launchd_folder(roots.systemLaunchDaemons, StartupItemKind::Daemon, systemDisabled, items);
  remember_daemons(items);

  const auto names =
      successful_output(command::Command("osascript", {"-e", std::string(kLoginItemNamesScript)}));
  if (!names) return items;
  const auto paths =
      successful_output(command::Command("osascript", {"-e", std::string(kLoginItemPathsScript)}));
  for (auto& item : login_items_from(*names, paths.value_or(""))) items.push_back(std::move(item));
  return items;
}

std::vector<bridge::StartupItemData> list_startup_items() {
#if defined(__APPLE__)
  return list_launchd_startup_items();
#else
  return list_linux_startup_items(LinuxStartupPlaces::of_environment());
#endif
}

}  // namespace zt::apps
