#include <sys/stat.h>

#include <algorithm>

#include "bridge/utf8.h"
#include "cleaner/dev_environments.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/text_helpers.h"
#include "deletion/deletion_check.h"
#include "helpers/dir_entries.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

struct AvdRecord {
  std::string name;
  std::string displayName;
  fs::path iniPath;
  fs::path folder;
  std::vector<std::string> imageFolders;
};

std::optional<fs::path> from_variable(const EnvReader& env, std::string_view name,
                                      std::string_view subPath = {}) {
  return trusted_location(env ? env(name) : std::nullopt, subPath);
}

fs::path avd_folder(const fs::path& home, const EnvReader& env) {
  if (auto folder = from_variable(env, "ANDROID_AVD_HOME")) return *folder;
  if (auto folder = from_variable(env, "ANDROID_USER_HOME", "avd")) return *folder;
  return home / ".android" / "avd";
}

// The SDK the variables name, else the default folders of macOS and of Linux (the IDE's own
// "~/Android/Sdk").
std::vector<fs::path> sdk_folders(const fs::path& home, const EnvReader& env) {
  if (auto folder = from_variable(env, "ANDROID_HOME")) return {*folder};
  if (auto folder = from_variable(env, "ANDROID_SDK_ROOT")) return {*folder};
  return {home / "Library" / "Android" / "sdk", home / "Android" / "Sdk"};
}

bool is_regular_file_followed(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<fs::path> device_folder(const fs::path& avdFolder, const std::string& name,
                                      const std::map<std::string, std::string>& ini) {
  // The ini file points at the device's data; like any pointer it must name a folder that the
  // deletion check allows to be removed.
  std::vector<fs::path> candidates;
  if (const auto path = ini.find("path"); path != ini.end()) {
    if (auto folder = trusted_location(path->second)) candidates.push_back(*folder);
  }
  if (const auto rel = ini.find("path.rel"); rel != ini.end() && avdFolder.has_parent_path()) {
    candidates.push_back(join_relative_path(avdFolder.parent_path(), rel->second));
  }
  candidates.push_back(avdFolder / (name + ".avd"));
  for (const auto& candidate : candidates) {
    if (has_extension(candidate, ".avd") && is_regular_file_followed(candidate / "config.ini") &&
        deletion::is_deletable(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

// The devices of the AVD folder, sorted by name; `understood` turns false when a device's
// images cannot be told.
std::vector<AvdRecord> read_devices(const fs::path& avdFolder, bool& understood) {
  std::vector<AvdRecord> records;
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(avdFolder, error)) {
    struct stat info {};
    if (!has_extension(entry.path(), ".ini") || ::lstat(entry.path().c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
      continue;
    }
    // The name is a tool's argument and a folder's name: a name that is not UTF-8 has no
    // text that gives it exactly.
    const std::string name = entry.path().stem().native();
    if (!bridge::is_valid_utf8(name)) {
      understood = false;
      continue;
    }
    const auto ini =
        read_key_value_file(entry.path()).value_or(std::map<std::string, std::string>{});
    const auto folder = device_folder(avdFolder, name, ini);
    const auto config = folder ? read_key_value_file(*folder / "config.ini") : std::nullopt;
    if (!config) {
      understood = false;
      continue;
    }
    std::vector<std::pair<std::string, std::string>> images;
    for (const auto& [key, value] : *config) {
      if (key.size() > 12 && key.starts_with("image.sysdir.") && !value.empty()) {
        images.emplace_back(key, value);
      }
    }
    std::sort(images.begin(), images.end());
    AvdRecord record{name, name, entry.path(), *folder, {}};
    for (auto& image : images) record.imageFolders.push_back(std::move(image.second));
    if (const auto display = config->find("avd.ini.displayname");
        display != config->end() && !display->second.empty()) {
      record.displayName = display->second;
    }
    if (record.imageFolders.empty()) understood = false;
    records.push_back(std::move(record));
  }
  std::sort(records.begin(), records.end(),
            [](const AvdRecord& a, const AvdRecord& b) { return a.name < b.name; });
  return records;
}

std::string_view base_name(std::string_view arg) {
  const auto slash = arg.find_last_of("/\\");
  return slash == std::string_view::npos ? arg : arg.substr(slash + 1);
}

bool is_emulator(const std::vector<std::string>& commandLine) {
  return std::any_of(commandLine.begin(), commandLine.end(), [](const std::string& arg) {
    auto name = ascii_lower(base_name(arg));
    if (name.ends_with(".exe")) name.resize(name.size() - 4);
    return name.starts_with("qemu-system") || name == "emulator";
  });
}

void add_device_items(const AvdRecord& record, std::vector<JunkItem>& items) {
  const auto total = folder_size_and_newest(record.folder);
  const auto snapshots = record.folder / "snapshots";
  const auto snapshotSize = is_folder(snapshots) ? folder_size_and_newest(snapshots) : FolderSize{};
  struct stat info {};
  const std::uint64_t iniSize = ::lstat(record.iniPath.c_str(), &info) == 0 && S_ISREG(info.st_mode)
                                    ? static_cast<std::uint64_t>(info.st_size)
                                    : 0;
  JunkItem device =
      make_item(record.folder, label("androidEmulator", {record.displayName}), kRiskCaution, total);
  device.paths.push_back(record.iniPath);
  device.size = iniSize + (snapshotSize.bytes > total.bytes ? 0 : total.bytes - snapshotSize.bytes);
  items.push_back(std::move(device));
  if (snapshotSize.bytes > 0 && snapshotSize.complete) {
    items.push_back(make_item(snapshots, label("androidSnapshots", {record.displayName}),
                              kRiskModerate, snapshotSize));
  }
}

void add_unused_images(const fs::path& sdk, const std::vector<AvdRecord>& records,
                       std::vector<JunkItem>& items) {
  const auto sdkParts = image_components(sdk.native());
  std::vector<std::vector<std::string>> used;
  for (const auto& record : records) {
    for (const auto& value : record.imageFolders) {
      auto parts = value.starts_with('/') ? std::vector<std::string>{} : sdkParts;
      for (auto& part : image_components(value)) parts.push_back(std::move(part));
      used.push_back(std::move(parts));
    }
  }
  for (const auto& api : list_subfolders_sorted(sdk / "system-images")) {
    for (const auto& tag : list_subfolders_sorted(api)) {
      for (const auto& abi : list_subfolders_sorted(tag)) {
        const auto parts = image_components(abi.native());
        if (std::find(used.begin(), used.end(), parts) != used.end()) continue;
        const auto size = folder_size_and_newest(abi);
        if (!qualifies(size, std::nullopt)) continue;
        items.push_back(
            make_item(abi,
                      label("androidSystemImage",
                            {file_name_text(api), file_name_text(tag), file_name_text(abi)}),
                      kRiskModerate, size));
      }
    }
  }
}

}  // namespace

std::vector<std::string> image_components(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto end = path.find_first_of("/\\", start);
    const auto part = path.substr(start, end == std::string_view::npos ? end : end - start);
    if (!part.empty() && part != ".") parts.push_back(unicode_lower(part));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

std::vector<std::string> running_avd_names(const CommandLines& commandLines) {
  std::vector<std::string> names;
  for (const auto& line : commandLines) {
    if (!is_emulator(line)) continue;
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (line[i] == "-avd" && i + 1 < line.size()) {
        names.push_back(line[++i]);
      } else if (line[i].size() > 1 && line[i].front() == '@') {
        names.push_back(line[i].substr(1));
      }
    }
  }
  return names;
}

std::vector<JunkItem> scan_android_sdk(const fs::path& home, const EnvReader& env,
                                       const std::function<CommandLines()>& processes) {
  bool understood = true;
  const auto records = read_devices(avd_folder(home, env), understood);
  std::vector<std::string> running;
  if (!records.empty() && processes) running = running_avd_names(processes());
  std::vector<JunkItem> items;
  for (const auto& record : records) {
    const bool inUse = std::any_of(running.begin(), running.end(), [&](const std::string& name) {
      return equals_ignoring_ascii_case(name, record.name);
    });
    if (!inUse) add_device_items(record, items);
  }
  if (understood) {
    for (const auto& sdk : sdk_folders(home, env)) add_unused_images(sdk, records, items);
  }
  return items;
}

}  // namespace zt::cleaner
