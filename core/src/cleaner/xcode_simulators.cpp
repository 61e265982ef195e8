#include "cleaner/xcode_simulators.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>
#include <tuple>

#include "cleaner/simulator_tools.h"
#include "cleaner/text_helpers.h"
#include "helpers/dir_entries.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

constexpr std::array<std::string_view, 5> kPlatforms{"iOS", "watchOS", "tvOS", "visionOS", "macOS"};
constexpr std::chrono::seconds kSimctlTimeLimit{30};

bool is_real_directory(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string string_member(const json& object, const char* key, std::string fallback = {}) {
  const auto member = object.find(key);
  return member != object.end() && member->is_string() ? member->get<std::string>() : fallback;
}

std::string joined_unique(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  std::string joined;
  for (const auto& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

void add_device_support(const fs::path& home, std::vector<JunkItem>& items) {
  for (const auto platform : kPlatforms) {
    const auto folder =
        home / "Library" / "Developer" / "Xcode" / (std::string(platform) + " DeviceSupport");
    std::vector<fs::path> entries;
    std::error_code error;
    for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
      if (is_real_directory(entry.path())) entries.push_back(entry.path());
    }
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    std::vector<std::pair<fs::path, std::vector<std::uint32_t>>> parsed;
    for (const auto& entry : entries) {
      if (auto version = parse_device_support_version(file_name_text(entry))) {
        parsed.emplace_back(entry, std::move(*version));
      }
    }
    if (parsed.empty()) continue;
    const auto newest =
        std::max_element(parsed.begin(), parsed.end(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->second;
    for (const auto& [path, version] : parsed) {
      if (version == newest) continue;
      const auto size = folder_size_and_newest(path);
      if (!qualifies(size, std::nullopt)) continue;
      items.push_back(make_item(
          path, label("xcodeDeviceSupport", {std::string(platform), file_name_text(path)}),
          kRiskModerate, size));
    }
  }
}

void add_unavailable_simulators(const fs::path& home, const std::vector<SimDevice>& devices,
                                std::vector<JunkItem>& items) {
  std::vector<std::string> names;
  FolderSize total;
  for (const auto& device : devices) {
    if (device.available) continue;
    names.push_back(device.name + " (" + simulator_runtime_name(device.runtimeKey) + ")");
    if (device.folder && is_real_directory(*device.folder)) {
      const auto size = folder_size_and_newest(*device.folder);
      total.bytes += size.bytes;
      total.newest = std::max(total.newest, size.newest);
    }
  }
  if (names.empty()) return;
  const auto folder = simulator_devices_folder(home);
  auto item = make_item(folder, label("simulatorsUnavailable", {joined_unique(std::move(names))}),
                        kRiskSafe, total);
  item.toolCommand =
      ToolCommand{"xcrun", "simctl delete", {"unavailable"}, folder.native(), item.size};
  items.push_back(std::move(item));
}

void add_runtimes(const std::vector<SimRuntime>& runtimes, const std::vector<SimDevice>& devices,
                  std::vector<JunkItem>& items) {
  for (const auto& runtime : runtimes) {
    if (!runtime.deletable || !is_uuid_text(runtime.identifier) || runtime.path.empty() ||
        runtime.runtimeIdentifier.empty()) {
      continue;
    }
    std::vector<std::string> users;
    bool booted = false;
    for (const auto& device : devices) {
      if (device.runtimeKey != runtime.runtimeIdentifier) continue;
      users.push_back(device.name);
      booted = booted || device.booted;
    }
    if (booted) continue;
    const auto display =
        runtime.version.empty()
            ? simulator_runtime_name(runtime.runtimeIdentifier)
            : split_runtime_identifier(runtime.runtimeIdentifier).first + " " + runtime.version;
    const auto build = runtime.build.empty() ? runtime.identifier : runtime.build;
    JunkItem item;
    item.path = runtime.path;
    if (users.empty()) {
      item.label = label("simulatorRuntimeUnused", {display, build});
      item.risk = kRiskModerate;
    } else {
      item.label = label("simulatorRuntime", {display, build, joined_unique(std::move(users))});
      item.risk = kRiskCaution;
    }
    struct stat info {};
    if (runtime.lastUsed) {
      item.modified = static_cast<std::uint64_t>(*runtime.lastUsed);
    } else if (::stat(runtime.path.c_str(), &info) == 0) {
      item.modified = epoch_seconds(modification_time(info));
    }
    item.size = runtime.size != 0 ? runtime.size : folder_size_and_newest(item.path).bytes;
    item.toolCommand = ToolCommand{
        "xcrun", "simctl runtime delete", {runtime.identifier}, runtime.path, item.size};
    items.push_back(std::move(item));
  }
}

bool first_argument_ends_with(const CommandLines& processes, std::string_view suffix) {
  return std::any_of(processes.begin(), processes.end(), [&](const auto& line) {
    return !line.empty() && line.front().ends_with(suffix);
  });
}

void add_caches(const XcodeScanContext& context, const std::vector<SimDevice>& devices,
                std::vector<JunkItem>& items) {
  std::optional<CommandLines> processes;
  const auto running = [&](std::string_view app) {
    if (!processes) processes = context.processes ? context.processes() : CommandLines{};
    return first_argument_ends_with(*processes, ".app/Contents/MacOS/" + std::string(app));
  };
  const auto developer = context.home / "Library" / "Developer";
  const auto offer = [&](const fs::path& folder, std::string_view code, auto gate) {
    if (!is_real_directory(folder) || !gate()) return;
    const auto size = folder_size_and_newest(folder);
    if (qualifies(size, std::nullopt))
      items.push_back(make_item(folder, label(code), kRiskSafe, size));
  };
  offer(developer / "Xcode" / "UserData" / "Previews", "xcodePreviews",
        [&] { return !running("Xcode"); });
  offer(developer / "Xcode" / "DocumentationCache", "xcodeDocumentationCache", [] { return true; });
  offer(developer / "CoreSimulator" / "Caches", "simulatorCaches", [&] {
    const bool anyBooted =
        std::any_of(devices.begin(), devices.end(), [](const SimDevice& d) { return d.booted; });
    return !anyBooted && !running("Simulator");
  });
}

bool parse_u32(std::string_view text, std::uint32_t& value) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::optional<std::vector<std::uint32_t>> parse_device_support_version(std::string_view name) {
  const auto open = name.find(" (");
  if (open == std::string_view::npos) return std::nullopt;
  const auto close = name.find(')', open + 2);
  if (close == std::string_view::npos) return std::nullopt;
  if (name.substr(open + 2, close - open - 2).find(' ') != std::string_view::npos) {
    return std::nullopt;
  }
  auto versionText = name.substr(0, open);
  if (const auto space = versionText.rfind(' '); space != std::string_view::npos) {
    versionText = versionText.substr(space + 1);
  }
  std::vector<std::uint32_t> version;
  for (const auto group : split_text(versionText, '.')) {
    std::uint32_t value = 0;
    if (!parse_u32(group, value)) return std::nullopt;
    version.push_back(value);
  }
  while (version.size() > 1 && version.back() == 0) version.pop_back();
  return version;
}

std::vector<SimDevice> parse_simctl_devices(std::string_view text) {
  const auto document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return {};
  const auto devices = document.find("devices");
  if (devices == document.end() || !devices->is_object()) return {};
  std::vector<SimDevice> list;
  for (const auto& [runtimeKey, entries] : devices->items()) {
    if (!entries.is_array()) continue;
    for (const auto& entry : entries) {
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
      SimDevice device{entry["name"].get<std::string>(), runtimeKey, std::nullopt, true, false};
      if (const auto flag = entry.find("isAvailable"); flag != entry.end() && flag->is_boolean()) {
        device.available = flag->get<bool>();
      } else if (const auto availability = entry.find("availability");
                 availability != entry.end() && availability->is_string()) {
        device.available =
            availability->get<std::string>().find("unavailable") == std::string::npos;
      }
      device.booted = string_member(entry, "state") == "Booted";
      if (const auto data = entry.find("dataPath"); data != entry.end() && data->is_string()) {
        const fs::path dataPath(data->get<std::string>());
        if (dataPath.has_parent_path() && dataPath.parent_path() != dataPath) {
          device.folder = dataPath.parent_path();
        }
      }
      list.push_back(std::move(device));
    }
  }
  return list;
}

std::vector<SimRuntime> parse_simctl_runtimes(std::string_view text) {
  const auto document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return {};
  std::vector<SimRuntime> runtimes;
  for (const auto& [key, entry] : document.items()) {
    SimRuntime runtime;
    runtime.identifier = key;
    if (entry.is_object()) {
      runtime.identifier = string_member(entry, "identifier", key);
      runtime.runtimeIdentifier = string_member(entry, "runtimeIdentifier");
      runtime.version = string_member(entry, "version");
      runtime.build = string_member(entry, "build");
      runtime.path = string_member(entry, "path");
      if (const auto size = entry.find("sizeBytes");
          size != entry.end() && (size->is_number_unsigned() ||
                                  (size->is_number_integer() && size->get<std::int64_t>() >= 0))) {
        runtime.size = size->get<std::uint64_t>();
      }
      runtime.lastUsed = parse_rfc3339_seconds(string_member(entry, "lastUsedAt"));
      if (const auto flag = entry.find("deletable"); flag != entry.end() && flag->is_boolean()) {
        runtime.deletable = flag->get<bool>();
      }
    }
    runtimes.push_back(std::move(runtime));
  }
  std::stable_sort(runtimes.begin(), runtimes.end(), [](const SimRuntime& a, const SimRuntime& b) {
    return std::tie(a.runtimeIdentifier, a.version, a.build) <
           std::tie(b.runtimeIdentifier, b.version, b.build);
  });
  return runtimes;
}

std::pair<std::string, std::string> split_runtime_identifier(std::string_view identifier) {
  const auto dot = identifier.rfind('.');
  const auto tail = dot == std::string_view::npos ? identifier : identifier.substr(dot + 1);
  const auto dash = tail.find('-');
  std::string platform(tail.substr(0, dash));
  std::string version;
  if (dash != std::string_view::npos) {
    version = std::string(tail.substr(dash + 1));
    std::replace(version.begin(), version.end(), '-', '.');
  }
  if (platform == "xrOS") platform = "visionOS";
  return {platform, version};
}

std::string simulator_runtime_name(std::string_view identifier) {
  const auto [platform, version] = split_runtime_identifier(identifier);
  return version.empty() ? platform : platform + " " + version;
}

std::optional<std::int64_t> parse_rfc3339_seconds(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS[.fraction](Z|±HH:MM)
  const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    if (at + length > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
      (text[10] != 'T' && text[10] != 't' && text[10] != ' ') || text[13] != ':' ||
      text[16] != ':' || *month < 1 || *month > 12 || *hour > 23 || *minute > 59 || *second > 60) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  if (!date.ok()) return std::nullopt;
  std::size_t at = 19;
  if (at < text.size() && text[at] == '.') {
    ++at;
    const auto digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == digits) return std::nullopt;
  }
  std::int64_t offset = 0;
  if (at < text.size() && (text[at] == 'Z' || text[at] == 'z') && at + 1 == text.size()) {
    offset = 0;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-') && at + 6 == text.size() &&
             text[at + 3] == ':') {
    const auto hours = number(at + 1, 2), minutes = number(at + 4, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    offset = (*hours * 3600 + *minutes * 60) * (text[at] == '+' ? 1 : -1);
  } else {
    return std::nullopt;
  }
  const auto days = std::chrono::sys_days(date).time_since_epoch().count();
  const std::int64_t seconds =
      static_cast<std::int64_t>(days) * 86400 + *hour * 3600 + *minute * 60 + *second - offset;
  if (seconds < 0) return std::nullopt;
  return seconds;
}

std::optional<std::string> run_simctl_json(bool available, const std::optional<fs::path>& deviceSet,
                                           const std::vector<std::string>& arguments,
                                           const ToolRunner& run) {
  if (!available || !run) return std::nullopt;
  std::vector<std::string> command{"simctl"};
  if (deviceSet) {
    command.push_back("--set");
    command.push_back(deviceSet->native());
  }
  command.insert(command.end(), arguments.begin(), arguments.end());
  const auto outcome = run("/usr/bin/xcrun", command, kSimctlTimeLimit);
  const auto* output = std::get_if<WatchdogOutput>(&outcome);
  if (output == nullptr || !output->succeeded()) return std::nullopt;
  return output->stdoutBytes;
}

std::vector<JunkItem> scan_xcode_simulators_with(const XcodeScanContext& context) {
  std::vector<JunkItem> items;
  add_device_support(context.home, items);
  const auto deviceOutput = context.deviceList ? context.deviceList() : std::nullopt;
  const auto devices =
      deviceOutput ? parse_simctl_devices(*deviceOutput) : std::vector<SimDevice>{};
  add_unavailable_simulators(context.home, devices, items);
  if (const auto runtimeOutput = context.runtimeList ? context.runtimeList() : std::nullopt) {
    add_runtimes(parse_simctl_runtimes(*runtimeOutput), devices, items);
  }
  add_caches(context, devices, items);
  return items;
}

std::vector<JunkItem> scan_xcode_simulators(const fs::path& home, bool windowsLayout,
                                            const ScanEnvironment& environment,
                                            const std::function<CommandLines()>& processes) {
  if (windowsLayout) return {};
  // The override names a home of its own; like every location a variable names it must be
  // absolute and pass the deletion check.
  const auto overrideHome = trusted_location(environment.variable("ZELMOR_TARVO_XCODE_HOME"));
  const auto scanHome = overrideHome ? *overrideHome : home;
  const auto deviceSet =
      overrideHome ? std::optional(simulator_devices_folder(*overrideHome)) : std::nullopt;
  const bool available = simctl_available(environment.env, environment.systemRoot);
  XcodeScanContext context{scanHome, processes, nullptr, nullptr};
  context.deviceList = [&] {
    return run_simctl_json(available, deviceSet, {"list", "devices", "-j"}, environment.runTool);
  };
  if (!overrideHome) {
    context.runtimeList = [&] {
      return run_simctl_json(available, std::nullopt, {"runtime", "list", "-j"},
                             environment.runTool);
    };
  }
  return scan_xcode_simulators_with(context);
}

}  // namespace zt::cleaner
