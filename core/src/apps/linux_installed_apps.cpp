#include "apps/linux_installed_apps.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <system_error>

#include "apps/app_roots.h"
#include "apps/desktop_apps.h"
#include "apps/installed_apps.h"
#include "apps/installed_apps_cache.h"
#include "apps/name_rules.h"
#include "apps/package_owners.h"
#include "command/command_runner.h"
#include "helpers/path_text.h"
#include "system_info/tool_text.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// flatpak's sizes are decimal and rounded: "1.2 GB", "345.6 MB", "12.3 kB", "512 bytes".
std::uint64_t decimal_size(std::string text) {
  for (auto space = text.find(kNoBreakSpace); space != std::string::npos;
       space = text.find(kNoBreakSpace)) {
    text.replace(space, kNoBreakSpace.size(), " ");
  }
  const auto words = system_info::split_whitespace(text);
  const auto value = words.size() == 2 ? system_info::parse_real(words[0]) : std::nullopt;
  if (!value || *value < 0) return 0;
  static const std::map<std::string, double, std::less<>> kUnits{
      {"byte", 1}, {"bytes", 1}, {"kB", 1e3}, {"MB", 1e6}, {"GB", 1e9}, {"TB", 1e12}, {"PB", 1e15}};
  const auto unit = kUnits.find(words[1]);
  if (unit == kUnits.end()) return 0;
  return static_cast<std::uint64_t>(std::llround(*value * unit->second));
}

std::optional<std::string> tool_output(const std::string& program, std::vector<std::string> args) {
  auto command = command::Command(program, std::move(args));
  command.set_env("LC_ALL", "C");
  auto run = command::command_runner().run(command);
  if (!run || !run->success()) return std::nullopt;
  return std::move(run.value().stdoutBytes);
}

std::uint64_t file_bytes(const fs::path& path) {
  std::error_code error;
  const auto bytes = fs::file_size(path, error);
  return error ? 0 : bytes;
}

bool any_of_origin(const std::vector<DesktopApp>& apps, EntryOrigin origin) {
  return std::any_of(apps.begin(), apps.end(),
                     [&](const auto& app) { return app.origin == origin; });
}

// What the scan learns besides the entries: package owners and the Flatpak and snap lists,
// each asked once for all the entries.
struct Metadata {
  PackageOwners packages;
  std::map<std::string, BundleRecord> flatpaks;
  std::map<std::string, BundleRecord> snaps;
};

Metadata read_metadata(const std::vector<DesktopApp>& apps) {
  Metadata metadata;
  std::vector<std::string> ownerFiles;
  for (const auto& app : apps) {
    if (app.origin != EntryOrigin::Plain) continue;
    for (auto& file : owner_files(app)) {
      if (std::find(ownerFiles.begin(), ownerFiles.end(), file) == ownerFiles.end()) {
        ownerFiles.push_back(std::move(file));
      }
    }
  }
  metadata.packages = package_owners(ownerFiles, true);
  if (any_of_origin(apps, EntryOrigin::Flatpak)) {
    const auto list =
        tool_output("flatpak", {"list", "--app", "--columns=application,version,size"});
    if (list) metadata.flatpaks = parse_flatpak_list(*list);
  }
  if (any_of_origin(apps, EntryOrigin::Snap)) {
    if (const auto list = tool_output("snap", {"list", "--unicode=never"})) {
      metadata.snaps = parse_snap_list(*list);
    }
  }
  return metadata;
}

// The package that holds the application: its program's, else its entry's; none when no
// package holds its entry.
const PackageRecord* package_of(const DesktopApp& app, const PackageOwners& owners) {
  const auto files = owner_files(app);
  if (files.empty() || !owners.byPath.count(files.back())) return nullptr;
  for (const auto& file : files) {
    if (const auto owner = owners.byPath.find(file); owner != owners.byPath.end()) {
      return &owner->second;
    }
  }
  return nullptr;
}

// An application the user's own entry hides is listed while something installed owns it.
bool shown_in_list(const DesktopApp& app, const Metadata& metadata) {
  if (!app.hidden) return true;
  if (!app.overridden) return false;
  return app.origin != EntryOrigin::Plain || package_of(app, metadata.packages) != nullptr;
}

void fill_bundle(bridge::InstalledAppData& record, const BundleRecord& bundle) {
  record.version = bundle.version;
  record.publisher = bundle.publisher;
  record.size = bundle.bytes;
}

bridge::InstalledAppData record_of(const DesktopApp& app, const Metadata& metadata) {
  bridge::InstalledAppData record;
  record.name = app.name;
  record.bundleId = helpers::lossy_utf8(app.id);
  record.path = app.path.native();
  record.source = static_cast<std::uint8_t>(AppSource::Direct);
  switch (app.origin) {
    case EntryOrigin::Plain:
      if (const auto* owner = package_of(app, metadata.packages)) {
        record.source = static_cast<std::uint8_t>(AppSource::Package);
        record.version = owner->version;
        record.publisher = owner->publisher;
        record.size = owner->bytes;
      }
      break;
    case EntryOrigin::Flatpak:
      record.source = static_cast<std::uint8_t>(AppSource::Flatpak);
      record.bundleId = helpers::lossy_utf8(app.target);
      if (const auto found = metadata.flatpaks.find(app.target); found != metadata.flatpaks.end()) {
        fill_bundle(record, found->second);
      }
      break;
    case EntryOrigin::Snap:
      record.source = static_cast<std::uint8_t>(AppSource::Snap);
      if (const auto found = metadata.snaps.find(app.target); found != metadata.snaps.end()) {
        fill_bundle(record, found->second);
        record.size = file_bytes(app_roots().systemRoot / "var/lib/snapd/snaps" /
                                 (app.target + "_" + found->second.revision + ".snap"));
      }
      break;
    case EntryOrigin::AppImage:
      record.version = app.appImageVersion;
      record.size = file_bytes(app.target);
      break;
  }
  return record;
}

// The AppImages that no entry launches, named after their files.
std::vector<fs::path> lone_appimages(const std::vector<DesktopApp>& apps) {
  std::set<fs::path> launched;
  for (const auto& app : apps) {
    if (app.origin == EntryOrigin::AppImage && !app.hidden)
      launched.insert(fs::path(app.target).lexically_normal());
  }
  std::vector<fs::path> lone;
  for (auto& file : appimage_files()) {
    if (!launched.count(file.lexically_normal())) lone.push_back(std::move(file));
  }
  return lone;
}

std::string appimage_name(const fs::path& file) {
  const auto name = helpers::lossy_utf8(file.filename().native());
  return name.substr(0, name.size() - std::string_view(".AppImage").size());
}

}  // namespace

std::map<std::string, BundleRecord> parse_flatpak_list(std::string_view output) {
  std::map<std::string, BundleRecord> flatpaks;
  for (const auto& line : system_info::output_lines(output)) {
    const auto fields = system_info::split_all(line, '\t');
    if (fields.size() != 3) continue;
    const std::string id(system_info::trim(fields[0]));
    if (id.empty() || id == "Application ID") continue;
    flatpaks.emplace(id, BundleRecord{std::string(system_info::trim(fields[1])),
                                      {},
                                      decimal_size(std::string(fields[2])),
                                      {}});
  }
  return flatpaks;
}

std::map<std::string, BundleRecord> parse_snap_list(std::string_view output) {
  std::map<std::string, BundleRecord> snaps;
  for (const auto& line : system_info::output_lines(output)) {
    const auto words = system_info::split_whitespace(line);
    if (words.size() < 5 || words[0] == "Name") continue;
    auto publisher = words[4];
    while (publisher.ends_with('*')) publisher.remove_suffix(1);
    if (publisher == "-") publisher = {};
    snaps.emplace(std::string(words[0]), BundleRecord{std::string(words[1]), std::string(publisher),
                                                      0, std::string(words[2])});
  }
  return snaps;
}

std::vector<bridge::InstalledAppData> scan_linux_applications() {
  const auto apps = scan_desktop_apps();
  const auto metadata = read_metadata(apps);
  std::vector<bridge::InstalledAppData> records;
  records.reserve(apps.size());
  for (const auto& app : apps) {
    if (shown_in_list(app, metadata)) records.push_back(record_of(app, metadata));
  }
  for (const auto& file : lone_appimages(apps)) {
    bridge::InstalledAppData record;
    record.name = appimage_name(file);
    record.path = file.native();
    record.size = file_bytes(file);
    record.source = static_cast<std::uint8_t>(AppSource::Direct);
    records.push_back(std::move(record));
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return lower(a.name) < lower(b.name); });
  return records;
}

std::uint64_t linux_application_size(const std::string& appPath, std::string_view package) {
  const fs::path path(appPath);
  if (path.extension() != ".desktop") return file_bytes(path);
  const auto app = read_desktop_app(path);
  if (!app) return 0;
  const auto metadata = read_metadata({*app});
  for (const auto& [file, owner] : metadata.packages.byPath) {
    if (!package.empty() && owner.name == package) return owner.bytes;
  }
  return record_of(*app, metadata).size;
}

std::vector<InstalledAppIdentity> enumerate_linux_app_identities() {
  const auto apps = scan_desktop_apps();
  std::vector<InstalledAppIdentity> identities;
  for (const auto& app : apps) {
    if (app.hidden && !app.overridden) continue;
    const auto id = app.origin == EntryOrigin::Flatpak ? app.target : app.id;
    const auto& path = app.path.native();
    identities.push_back({app.name, helpers::lossy_utf8(id), window_class_of(path), path});
  }
  for (const auto& file : lone_appimages(apps)) {
    identities.push_back({appimage_name(file), {}, {}, file.native()});
  }
  return identities;
}

}  // namespace zt::apps
