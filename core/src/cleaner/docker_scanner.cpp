#include "cleaner/docker_scanner.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cleaner/reclaimed_space.h"
#include "cleaner/scan_progress.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/service_probes.h"
#include "cleaner/text_helpers.h"
#include "cleaner/tool_command.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

constexpr std::chrono::milliseconds kProbeLimit = 15s;
constexpr std::chrono::milliseconds kStoredDataLimit = 120s;
constexpr std::chrono::milliseconds kVolumeTimesLimit = 30s;

struct Container {
  std::optional<std::uint64_t> size;
  std::string id;
  std::string names;
  std::string image;
  std::string state;
  std::vector<std::string> mounts;
  std::uint64_t created = 0;

  bool stopped() const { return state == "dead" || state == "created" || state == "exited"; }
};

struct ImageGroup {
  std::string id;
  std::optional<std::uint64_t> containers;
  std::optional<std::uint64_t> uniqueSize;
  std::uint64_t created = 0;
  std::vector<std::string> names;

  bool unused() const { return containers == 0u && uniqueSize.value_or(0) > 0; }
};

struct Volume {
  std::optional<std::uint64_t> links;
  std::optional<std::uint64_t> size;
  std::string name;
};

struct BuildCacheEntry {
  std::optional<std::uint64_t> size;
  std::uint64_t lastUsed = 0;
  bool inUse = true;
  bool shared = true;
};

std::optional<std::uint64_t> size_field(const json& record, std::string_view key) {
  const auto text = json_field_text(record, key);
  if (text.empty()) return std::nullopt;
  return parse_docker_size(text);
}

std::optional<std::uint64_t> count_field(const json& record, std::string_view key) {
  const std::string text = json_field_text(record, key);
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (const char c : digits) {
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

const json& array_under(const json& root, const char* key) {
  static const json empty = json::array();
  const auto found = root.find(key);
  return found != root.end() && found->is_array() ? *found : empty;
}

std::vector<Container> read_containers(const json& root) {
  std::vector<Container> containers;
  for (const auto& record : array_under(root, "Containers")) {
    Container container{size_field(record, "Size"),
                        json_field_text(record, "ID"),
                        json_field_text(record, "Names"),
                        json_field_text(record, "Image"),
                        ascii_lower(json_field_text(record, "State")),
                        {},
                        parse_docker_time(json_field_text(record, "CreatedAt"))};
    const auto mounts = json_field_text(record, "Mounts");
    for (const auto piece : split_text(mounts, ',')) {
      const auto trimmed = trim_unicode_space(piece);
      if (!trimmed.empty()) container.mounts.emplace_back(trimmed);
    }
    containers.push_back(std::move(container));
  }
  return containers;
}

bool real_name_part(const std::string& text) { return !text.empty() && text != "<none>"; }

std::vector<ImageGroup> read_image_groups(const json& root) {
  std::vector<ImageGroup> groups;
  for (const auto& record : array_under(root, "Images")) {
    const auto id = json_field_text(record, "ID");
    auto group = std::ranges::find(groups, id, &ImageGroup::id);
    if (group == groups.end()) {
      groups.push_back(ImageGroup{id,
                                  count_field(record, "Containers"),
                                  size_field(record, "UniqueSize"),
                                  parse_docker_time(json_field_text(record, "CreatedAt")),
                                  {}});
      group = groups.end() - 1;
    }
    const auto repository = json_field_text(record, "Repository");
    const auto tag = json_field_text(record, "Tag");
    if (real_name_part(repository) && real_name_part(tag)) {
      group->names.push_back(repository + ":" + tag);
    }
  }
  return groups;
}

std::vector<Volume> read_volumes(const json& root) {
  std::vector<Volume> volumes;
  for (const auto& record : array_under(root, "Volumes")) {
    volumes.push_back(Volume{count_field(record, "Links"), size_field(record, "Size"),
                             json_field_text(record, "Name")});
  }
  return volumes;
}

std::vector<BuildCacheEntry> read_build_cache(const json& root) {
  std::vector<BuildCacheEntry> entries;
  for (const auto& record : array_under(root, "BuildCache")) {
    entries.push_back(BuildCacheEntry{
        size_field(record, "Size"), parse_docker_time(json_field_text(record, "LastUsedAt")),
        json_field_text(record, "InUse") != "false", json_field_text(record, "Shared") != "false"});
  }
  return entries;
}

JunkItem docker_item(std::string path, coded_text::CodedText text, std::uint8_t risk,
                     std::uint64_t size, std::uint64_t modified, ToolCommand command) {
  JunkItem item;
  item.path = std::move(path);
  item.label = std::move(text);
  item.risk = risk;
  item.size = size;
  item.modified = modified;
  item.toolCommand = std::move(command);
  return item;
}

std::string short_image_id(std::string_view id) {
  if (id.starts_with("sha256:")) id.remove_prefix(7);
  return std::string(id.substr(0, 12));
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

void add_containers(const std::vector<Container>& containers, std::vector<JunkItem>& items) {
  for (const auto& container : containers) {
    if (!container.stopped() || !is_valid_tool_argument(container.id)) continue;
    const auto size = container.size.value_or(0);
    items.push_back(docker_item("docker://container/" + container.id,
                                label("dockerContainer", {container.names, container.image}),
                                kRiskModerate, size, container.created,
                                docker_tool_command("container rm", {container.id}, size)));
  }
}

void add_dangling_images(const std::vector<ImageGroup>& groups, std::vector<JunkItem>& items) {
  for (const auto& group : groups) {
    if (!group.names.empty() || !group.unused() || !is_valid_tool_argument(group.id)) continue;
    items.push_back(docker_item("docker://image/" + group.id,
                                label("dockerDanglingImage", {short_image_id(group.id)}), kRiskSafe,
                                *group.uniqueSize, group.created,
                                docker_tool_command("image rm", {group.id}, *group.uniqueSize)));
  }
}

void add_build_cache(const std::vector<BuildCacheEntry>& entries, std::vector<JunkItem>& items) {
  std::uint64_t total = 0;
  std::uint64_t latest = 0;
  for (const auto& entry : entries) {
    if (entry.inUse || entry.shared) continue;
    total += entry.size.value_or(0);
    latest = std::max(latest, entry.lastUsed);
  }
  if (total == 0) return;
  items.push_back(docker_item("docker://build-cache", label("dockerBuildCache"), kRiskSafe, total,
                              latest, docker_tool_command("builder prune", {}, total)));
}

void add_tagged_images(const std::vector<ImageGroup>& groups, std::vector<JunkItem>& items) {
  for (const auto& group : groups) {
    if (group.names.empty() || !group.unused() ||
        !std::ranges::all_of(group.names, is_valid_tool_argument)) {
      continue;
    }
    items.push_back(docker_item("docker://image/" + group.id,
                                label("dockerImage", {joined(group.names)}), kRiskModerate,
                                *group.uniqueSize, group.created,
                                docker_tool_command("image rm", group.names, *group.uniqueSize)));
  }
}

void add_volumes(const std::vector<Volume>& volumes, const std::vector<Container>& containers,
                 std::vector<JunkItem>& items) {
  for (const auto& volume : volumes) {
    std::vector<const Container*> users;
    for (const auto& container : containers) {
      if (std::ranges::find(container.mounts, volume.name) != container.mounts.end()) {
        users.push_back(&container);
      }
    }
    if (std::ranges::any_of(users, [](const Container* c) { return !c->stopped(); })) continue;
    if (!volume.links || users.size() < *volume.links || volume.size.value_or(0) == 0 ||
        !is_valid_tool_argument(volume.name)) {
      continue;
    }
    std::uint64_t newest = 0;
    std::vector<std::string> names;
    for (const auto* user : users) {
      newest = std::max(newest, user->created);
      names.push_back(user->names);
    }
    auto text = users.empty() ? label("dockerVolumeUnused", {volume.name})
                              : label("dockerVolume", {volume.name, joined(names)});
    items.push_back(docker_item("docker://volume/" + volume.name, std::move(text), kRiskCaution,
                                *volume.size, newest,
                                docker_tool_command("volume rm", {volume.name}, *volume.size)));
  }
}

std::optional<std::string> answered_text(const WatchdogOutcome& outcome) {
  const auto* output = std::get_if<WatchdogOutput>(&outcome);
  if (output == nullptr || !output->succeeded()) return std::nullopt;
  const auto text = trim_unicode_space(output->stdoutBytes);
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

std::optional<json> stored_data(const fs::path& docker, const ToolRunner& run) {
  const auto text = answered_text(
      run(docker, {"system", "df", "-v", "--format", "{{json .}}"}, kStoredDataLimit));
  if (!text) return std::nullopt;
  auto root = json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  for (const char* key : {"Images", "Containers", "Volumes", "BuildCache"}) {
    if (root.contains(key)) return root;
  }
  return std::nullopt;
}

std::map<std::string, std::uint64_t> read_volume_created_times(std::string_view output) {
  std::map<std::string, std::uint64_t> times;
  for (auto line : split_text(output, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    const auto time = parse_docker_time(line.substr(tab + 1));
    if (time == 0) continue;
    times[std::string(trim_unicode_space(line.substr(0, tab)))] = time;
  }
  return times;
}

void set_volume_times(const fs::path& docker, const ToolRunner& run, std::vector<JunkItem>& items) {
  constexpr std::string_view kPrefix = "docker://volume/";
  std::vector<std::string> arguments{"volume", "inspect", "--format", "{{.Name}}\t{{.CreatedAt}}"};
  for (const auto& item : items) {
    const auto path = item.path.string();
    if (path.starts_with(kPrefix)) arguments.push_back(path.substr(kPrefix.size()));
  }
  if (arguments.size() == 4) return;
  const auto outcome = run(docker, arguments, kVolumeTimesLimit);
  const auto* output = std::get_if<WatchdogOutput>(&outcome);
  if (output == nullptr) return;
  const auto times = read_volume_created_times(output->stdoutBytes);
  for (auto& item : items) {
    const auto path = item.path.string();
    if (!path.starts_with(kPrefix)) continue;
    if (const auto found = times.find(path.substr(kPrefix.size())); found != times.end()) {
      item.modified = found->second;
    }
  }
}

void add_candidates(std::vector<fs::path>& candidates, std::vector<fs::path> folders,
                    std::initializer_list<std::string_view> files) {
  for (const auto& folder : folders) {
    for (const auto file : files) candidates.push_back(join_relative_path(folder, file));
  }
}

std::vector<fs::path> disk_image_candidates(const ScanEnvironment& environment) {
  std::vector<fs::path> candidates;
  if (!environment.home) return candidates;
  const auto& home = *environment.home;
  const auto folders = user_folders(home);
  const auto with_data_folder = [](const fs::path& settings, std::string_view key,
                                   std::string_view otherKey, fs::path fallback) {
    std::vector<fs::path> list;
    if (const auto found = read_docker_data_folder(settings, key, otherKey))
      list.emplace_back(*found);
    list.push_back(std::move(fallback));
    return list;
  };
  switch (environment.platform) {
    case HostPlatform::MacOS: {
      add_candidates(
          candidates,
          with_data_folder(home / "Library/Group Containers/group.com.docker", "DataFolder",
                           "dataFolder",
                           home / "Library/Containers/com.docker.docker/Data/vms/0/data"),
          {"Docker.raw", "Docker.qcow2"});
      break;
    }
    case HostPlatform::Linux:
      add_candidates(candidates,
                     with_data_folder(home / ".docker/desktop", "DataFolder", "dataFolder",
                                      home / ".docker/desktop/vms/0/data"),
                     {"Docker.raw"});
      break;
    case HostPlatform::Windows: {
      const auto settings = folders.roamingAppData / "Docker";
      add_candidates(candidates,
                     with_data_folder(settings, "CustomWslDistroDir", "customWslDistroDir",
                                      folders.localAppData / "Docker" / "wsl"),
                     {"disk/docker_data.vhdx", "data/ext4.vhdx"});
      const auto programData = environment.variable("ProgramData").value_or("C:\\ProgramData");
      add_candidates(candidates,
                     with_data_folder(settings, "DataFolder", "dataFolder",
                                      fs::path(programData) / "DockerDesktop" / "vm-data"),
                     {"DockerDesktop.vhdx"});
      break;
    }
  }
  return candidates;
}

std::optional<JunkNote> disk_image_note(const ScanEnvironment& environment) {
  for (const auto& candidate : disk_image_candidates(environment)) {
    std::error_code error;
    if (!fs::is_regular_file(candidate, error)) continue;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) != 0) return std::nullopt;
    const auto blocks = static_cast<std::uint64_t>(info.st_blocks);
    const auto allocated = blocks > std::numeric_limits<std::uint64_t>::max() / 512
                               ? std::numeric_limits<std::uint64_t>::max()
                               : blocks * 512;
    const bool sparse = allocated < static_cast<std::uint64_t>(info.st_size);
    return JunkNote{label(sparse ? "dockerDiskReclaims" : "dockerDiskKeeps", {candidate.string()}),
                    allocated};
  }
  return std::nullopt;
}

ScannerFindings only_note(coded_text::CodedText text) {
  return {{}, {JunkNote{std::move(text), 0}}};
}

std::optional<std::uint64_t> seconds_since_epoch(std::tm fields, long offsetSeconds) {
  const auto seconds = ::timegm(&fields);
  if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
  const auto utc = static_cast<long long>(seconds) - offsetSeconds;
  return utc > 0 ? static_cast<std::uint64_t>(utc) : 0;
}

// "2024-05-01T10:20:30.5Z" or with an offset "+02:00".
std::optional<std::uint64_t> parse_rfc3339(std::string_view text) {
  std::tm fields{};
  const std::string owned(text);
  const char* rest = ::strptime(owned.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  if (rest == nullptr) return std::nullopt;
  std::string_view tail(rest);
  if (tail.starts_with('.')) {
    tail.remove_prefix(1);
    const auto digits = tail.find_first_not_of("0123456789");
    if (digits == 0) return std::nullopt;
    tail.remove_prefix(digits == std::string_view::npos ? tail.size() : digits);
  }
  long offset = 0;
  if (tail == "Z" || tail == "z") {
    offset = 0;
  } else if (tail.size() == 6 && (tail[0] == '+' || tail[0] == '-') && tail[3] == ':') {
    int hours = 0;
    int minutes = 0;
    if (std::sscanf(std::string(tail.substr(1)).c_str(), "%2d:%2d", &hours, &minutes) != 2) {
      return std::nullopt;
    }
    offset = (tail[0] == '-' ? -1 : 1) * (hours * 3600L + minutes * 60L);
  } else {
    return std::nullopt;
  }
  return seconds_since_epoch(fields, offset);
}

}  // namespace

std::uint64_t parse_docker_time(std::string_view text) {
  text = trim_unicode_space(text);
  if (const auto instant = parse_rfc3339(text)) return *instant;
  std::istringstream words{std::string(text)};
  std::string date;
  std::string time;
  std::string zone;
  if (!(words >> date >> time >> zone)) return 0;
  time = time.substr(0, time.find('.'));
  const auto joinedText = date + " " + time + " " + zone;
  std::tm fields{};
  const char* rest = ::strptime(joinedText.c_str(), "%Y-%m-%d %H:%M:%S %z", &fields);
  if (rest == nullptr || *rest != '\0') return 0;
  return seconds_since_epoch(fields, fields.tm_gmtoff).value_or(0);
}

std::string json_field_text(const json& record, std::string_view key) {
  if (!record.is_object()) return {};
  const auto found = record.find(key);
  if (found == record.end()) return {};
  if (found->is_string())
    return std::string(trim_unicode_space(found->get_ref<const std::string&>()));
  if (found->is_boolean() || found->is_number()) return found->dump();
  return {};
}

std::optional<std::string> read_docker_data_folder(const fs::path& settingsFolder,
                                                   std::string_view key,
                                                   std::string_view otherKey) {
  for (const char* file : {"settings-store.json", "settings.json"}) {
    std::ifstream in(settingsFolder / file);
    if (!in) continue;
    const auto root = json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) continue;
    for (const auto name : {key, otherKey}) {
      const auto found = root.find(name);
      if (found != root.end() && found->is_string() &&
          !trim_unicode_space(found->get_ref<const std::string&>()).empty()) {
        return found->get<std::string>();
      }
    }
  }
  return std::nullopt;
}

ToolCommand docker_tool_command(std::string action, std::vector<std::string> arguments,
                                std::uint64_t bytes) {
  return ToolCommand{"docker", std::move(action), std::move(arguments), std::nullopt, bytes};
}

ScannerFindings scan_docker_in(const ScanEnvironment& environment) {
  const auto docker = environment.locate_tool("docker");
  if (!docker || !environment.runTool) return {};
  const auto& run = environment.runTool;
  // A query that a stop of the scan ended says nothing about the engine.
  const auto unanswered = [](coded_text::CodedText note) {
    return scan_stopped() ? ScannerFindings{} : only_note(std::move(note));
  };
  const auto endpoint = answered_text(
      run(*docker, {"context", "inspect", "--format", "{{.Endpoints.docker.Host}}"}, kProbeLimit));
  if (!endpoint) return unanswered(label("dockerNoAnswer"));
  if (!is_local_docker_endpoint(*endpoint)) return only_note(label("dockerRemote", {*endpoint}));
  if (!answered_text(run(*docker, {"version", "--format", "{{.Server.Version}}"}, kProbeLimit))) {
    return unanswered(label("dockerNotRunning"));
  }
  const auto root = stored_data(*docker, run);
  if (!root) return unanswered(label("dockerNoAnswer"));
  const auto containers = read_containers(*root);
  const auto images = read_image_groups(*root);
  ScannerFindings findings;
  add_containers(containers, findings.items);
  add_dangling_images(images, findings.items);
  add_build_cache(read_build_cache(*root), findings.items);
  add_tagged_images(images, findings.items);
  add_volumes(read_volumes(*root), containers, findings.items);
  set_volume_times(*docker, run, findings.items);
  if (auto note = disk_image_note(environment)) findings.notes.push_back(std::move(*note));
  return findings;
}

ScannerFindings scan_docker(const CategoryScanContext& context) {
  return scan_docker_in(context.environment);
}

}  // namespace zt::cleaner
