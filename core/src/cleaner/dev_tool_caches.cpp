// Download and build caches of developer tools ("devTools"); no minimum age applies.
#include "cleaner/dev_tool_caches.h"

#include <sys/stat.h>

#include <algorithm>
#include <initializer_list>

#include "cleaner/category_scanners.h"
#include "cleaner/scan_progress.h"
#include "cleaner/text_helpers.h"
#include "cleaner/tree_walk.h"
#include "cleaner/user_places.h"
#include "deletion/deletion_check.h"
#include "helpers/dir_entries.h"
#include "helpers/path_text.h"
#include "helpers/property_list.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kGoEnvLimit = 10s;

using B = UserBase;

// The Linux default of each row whose default is a macOS place, or a cache folder that follows
// XDG_CACHE_HOME there. The other rows keep their place in the home folder on every platform,
// except the macOS-only ones below "Library" (Xcode, CocoaPods), which have none on Linux.
struct LinuxDefault {
  std::string_view defaultPath;
  UserPlace place;
};

constexpr LinuxDefault kLinuxDefaults[] = {
    {"Library/Caches/Homebrew", {B::XdgCache, "Homebrew"}},
    {"Library/Caches/Yarn", {B::XdgCache, "yarn"}},
    {"Library/pnpm/store", {B::XdgData, "pnpm/store"}},
    {"Library/Caches/pip", {B::XdgCache, "pip"}},
    {"Library/Caches/go-build", {B::XdgCache, "go-build"}},
    {"Library/Caches/deno", {B::XdgCache, "deno"}},
    {".cache/uv", {B::XdgCache, "uv"}},
    {"Library/Caches/pypoetry", {B::XdgCache, "pypoetry"}},
    {"Library/Caches/composer", {B::XdgCache, "composer"}},
    {"Library/Caches/org.swift.swiftpm", {B::XdgCache, "org.swift.swiftpm"}},
    {"Library/Caches/ms-playwright", {B::XdgCache, "ms-playwright"}},
    {"Library/Caches/Cypress", {B::XdgCache, "Cypress"}},
    {"Library/Caches/electron", {B::XdgCache, "electron"}},
    {"Library/Caches/electron-builder", {B::XdgCache, "electron-builder"}},
    {"Library/Caches/node-gyp", {B::XdgCache, "node-gyp"}},
};

struct CacheRow {
  std::initializer_list<std::string_view> variables;
  std::string_view subPath;
  std::string_view defaultPath;
  std::string_view labelCode;
  std::string_view labelArgument;
  std::initializer_list<std::string_view> excludedChildren;
  std::uint8_t risk;
};

const CacheRow kCacheRows[] = {
    {{}, "", "Library/Developer/Xcode/DerivedData", "xcodeDerivedData", "", {}, kRiskSafe},
    {{"HOMEBREW_CACHE"}, "", "Library/Caches/Homebrew", "toolCache", "Homebrew", {}, kRiskSafe},
    {{}, "", "Library/Caches/CocoaPods", "toolCache", "CocoaPods", {}, kRiskSafe},
    {{"npm_config_cache", "NPM_CONFIG_CACHE"},
     "_cacache",
     ".npm/_cacache",
     "toolCache",
     "npm",
     {},
     kRiskSafe},
    {{"YARN_CACHE_FOLDER"}, "", "Library/Caches/Yarn", "toolCache", "Yarn", {}, kRiskSafe},
    {{}, "", ".yarn/berry/cache", "toolCache", "Yarn", {}, kRiskSafe},
    {{}, "", "Library/pnpm/store", "pnpmStore", "", {}, kRiskSafe},
    {{"PIP_CACHE_DIR"}, "", "Library/Caches/pip", "toolCache", "pip", {}, kRiskSafe},
    {{"PUB_CACHE"}, "", ".pub-cache", "toolCache", "Dart pub", {}, kRiskSafe},
    {{"GOCACHE"}, "", "Library/Caches/go-build", "goBuildCache", "", {}, kRiskSafe},
    {{"DENO_DIR"}, "", "Library/Caches/deno", "toolCache", "Deno", {"location_data"}, kRiskSafe},
    {{"UV_CACHE_DIR"}, "", ".cache/uv", "toolCache", "uv", {}, kRiskSafe},
    {{"POETRY_CACHE_DIR"},
     "",
     "Library/Caches/pypoetry",
     "toolCache",
     "Poetry",
     {"virtualenvs"},
     kRiskSafe},
    {{"COMPOSER_CACHE_DIR"}, "", "Library/Caches/composer", "toolCache", "Composer", {}, kRiskSafe},
    {{}, "", ".composer/cache", "toolCache", "Composer", {}, kRiskSafe},
    {{}, "", "Library/Caches/org.swift.swiftpm", "toolCache", "SwiftPM", {}, kRiskSafe},
    {{"PLAYWRIGHT_BROWSERS_PATH"},
     "",
     "Library/Caches/ms-playwright",
     "testBrowsers",
     "Playwright",
     {},
     kRiskModerate},
    {{"CYPRESS_CACHE_FOLDER"},
     "",
     "Library/Caches/Cypress",
     "cypressBinary",
     "",
     {},
     kRiskModerate},
    {{"electron_config_cache", "ELECTRON_CONFIG_CACHE"},
     "",
     "Library/Caches/electron",
     "toolCache",
     "Electron",
     {},
     kRiskSafe},
    {{"ELECTRON_BUILDER_CACHE"},
     "",
     "Library/Caches/electron-builder",
     "toolCache",
     "electron-builder",
     {},
     kRiskSafe},
    {{"npm_config_devdir", "NPM_CONFIG_DEVDIR"},
     "",
     "Library/Caches/node-gyp",
     "toolCache",
     "node-gyp",
     {},
     kRiskSafe},
    {{"GRADLE_USER_HOME"}, "caches", ".gradle/caches", "toolCache", "Gradle", {}, kRiskSafe},
    {{}, "", ".m2/repository", "mavenRepositoryCache", "", {}, kRiskSafe},
    {{"CARGO_HOME"},
     "registry/cache",
     ".cargo/registry/cache",
     "cargoRegistryCache",
     "",
     {},
     kRiskSafe},
    {{}, "", ".pnpm-store", "pnpmStore", "", {}, kRiskSafe},
    {{"CARGO_HOME"},
     "registry/src",
     ".cargo/registry/src",
     "cargoRegistrySources",
     "",
     {},
     kRiskSafe},
    {{"CARGO_HOME"},
     "git/checkouts",
     ".cargo/git/checkouts",
     "cargoGitCheckouts",
     "",
     {},
     kRiskSafe},
    {{"BUN_INSTALL_CACHE_DIR"}, "", ".bun/install/cache", "toolCache", "Bun", {}, kRiskSafe},
    {{"NUGET_PACKAGES"}, "", ".nuget/packages", "nugetPackages", "", {}, kRiskModerate},
    {{"PUPPETEER_CACHE_DIR"},
     "",
     ".cache/puppeteer",
     "testBrowsers",
     "Puppeteer",
     {},
     kRiskModerate},
    {{}, "", ".node-gyp", "toolCache", "node-gyp", {}, kRiskSafe},
};

constexpr std::string_view kCondaDefaults[] = {
    "miniforge3/pkgs", "mambaforge/pkgs",    "miniconda3/pkgs",     "anaconda3/pkgs",
    "micromamba/pkgs", "opt/anaconda3/pkgs", "opt/miniconda3/pkgs", ".conda/pkgs"};

bool contains_path(const std::vector<fs::path>& paths, const fs::path& candidate) {
  return std::any_of(paths.begin(), paths.end(),
                     [&](const fs::path& p) { return same_path(p, candidate); });
}

// The row's default place on this platform, or nothing when it has none here.
std::optional<fs::path> default_location(const CacheRow& row, const UserFolders& folders,
                                         const ScanEnvironment& environment) {
  if (environment.platform == HostPlatform::Linux) {
    for (const auto& counterpart : kLinuxDefaults) {
      if (counterpart.defaultPath == row.defaultPath) {
        return resolve_place(environment, counterpart.place);
      }
    }
    if (row.defaultPath.starts_with("Library/")) return std::nullopt;
  }
  return join_relative_path(folders.home, row.defaultPath);
}

// The first variable that names a trusted location, else the row's default place.
std::optional<fs::path> row_location(const CacheRow& row, const UserFolders& folders,
                                     const ScanEnvironment& environment) {
  for (const auto variable : row.variables) {
    if (auto location = trusted_location(environment.env ? environment.env(variable) : std::nullopt,
                                         row.subPath)) {
      return location;
    }
  }
  return default_location(row, folders, environment);
}

bool is_not_excluded_child(const fs::path& child, const CacheRow& row) {
  const auto name = file_name_text(child);
  return std::none_of(
      row.excludedChildren.begin(), row.excludedChildren.end(),
      [&](std::string_view excluded) { return equals_ignoring_ascii_case(name, excluded); });
}

// The location itself, or its other children when it holds an excluded one.
std::vector<fs::path> paths_to_size(const fs::path& location, const CacheRow& row) {
  if (row.excludedChildren.size() == 0) return {location};
  std::error_code error;
  const auto entries = helpers::readable_dir_entries(location, error);
  if (error) return {location};
  std::vector<fs::path> kept;
  bool excludedSeen = false;
  for (const auto& entry : entries) {
    if (is_not_excluded_child(entry.path(), row)) {
      kept.push_back(entry.path());
    } else {
      excludedSeen = true;
    }
  }
  if (!excludedSeen) return {location};
  std::sort(kept.begin(), kept.end(), path_less);
  return kept;
}

// Sizes every path into one measure; incomplete when any sizing was cut short.
FolderSize size_all(const std::vector<fs::path>& paths) {
  FolderSize total;
  for (const auto& path : paths) {
    const auto size = folder_size_and_newest(path);
    total.bytes += size.bytes;
    total.newest = std::max(total.newest, size.newest);
    total.complete = total.complete && size.complete;
  }
  return total;
}

std::optional<JunkItem> item_of_paths(std::vector<fs::path> paths, coded_text::CodedText text,
                                      std::uint8_t risk) {
  if (paths.empty()) return std::nullopt;
  const auto size = size_all(paths);
  if (!qualifies(size, std::nullopt)) return std::nullopt;
  auto item = make_item(paths.front(), std::move(text), risk, size);
  item.paths.assign(paths.begin() + 1, paths.end());
  return item;
}

void scan_cache_table(const UserFolders& folders, const ScanEnvironment& environment,
                      std::vector<JunkItem>& items) {
  std::vector<fs::path> taken;
  for (const auto& row : kCacheRows) {
    const auto found = row_location(row, folders, environment);
    if (!found) continue;
    const auto& location = *found;
    if (contains_path(taken, location) || !is_folder(location)) continue;
    taken.push_back(location);
    std::vector<std::string> args;
    if (!row.labelArgument.empty()) args.emplace_back(row.labelArgument);
    if (auto item = item_of_paths(paths_to_size(location, row),
                                  label(row.labelCode, std::move(args)), row.risk)) {
      items.push_back(std::move(*item));
    }
  }
}

std::vector<fs::path> conda_folders(const UserFolders& folders,
                                    const ScanEnvironment& environment) {
  std::vector<fs::path> candidates;
  if (const auto listed = environment.variable("CONDA_PKGS_DIRS")) {
    for (const auto part : split_text(*listed, ',')) {
      if (auto folder = trusted_location(std::string(trim_unicode_space(part)))) {
        candidates.push_back(*folder);
      }
    }
  }
  for (const auto relative : kCondaDefaults) {
    candidates.push_back(join_relative_path(folders.home, relative));
  }
  std::vector<fs::path> unique;
  for (const auto& folder : candidates) {
    if (!contains_path(unique, folder)) unique.push_back(folder);
  }
  return unique;
}

void scan_conda_archives(const UserFolders& folders, const ScanEnvironment& environment,
                         std::vector<JunkItem>& items) {
  for (const auto& folder : conda_folders(folders, environment)) {
    std::error_code error;
    std::vector<fs::path> archives;
    for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
      std::error_code typeError;
      if (entry.symlink_status(typeError).type() == fs::file_type::regular && !typeError &&
          is_conda_package_archive(file_name_text(entry.path()))) {
        archives.push_back(entry.path());
      }
    }
    std::sort(archives.begin(), archives.end(), path_less);
    const auto installation = file_name_text(folder.parent_path());
    if (auto item = item_of_paths(std::move(archives),
                                  label("condaPackageArchives", {installation}), kRiskSafe)) {
      items.push_back(std::move(*item));
    }
  }
}

JunkItem xcode_archive_item(const fs::path& archive, const FolderSize& size) {
  auto name = helpers::shown_name(archive.stem());
  std::optional<std::string> version;
  std::optional<double> created;
  if (const auto plist = helpers::read_property_list_file(archive / "Info.plist")) {
    const auto& root = plist.value();
    if (const auto title = root.string_at("Name")) {
      const auto trimmed = trim_unicode_space(*title);
      if (!trimmed.empty()) name = std::string(trimmed);
    }
    if (const auto* properties = root.find("ApplicationProperties")) {
      for (const auto* key : {"CFBundleShortVersionString", "CFBundleVersion"}) {
        const auto text = properties->string_at(key);
        if (text && !trim_unicode_space(*text).empty()) {
          version = std::string(trim_unicode_space(*text));
          break;
        }
      }
    }
    if (const auto* date = root.find("CreationDate"); date != nullptr && date->date()) {
      created = date->date()->secondsSinceEpoch;
    }
  }
  auto text =
      version ? label("xcodeArchive", {name, *version}) : label("xcodeArchiveUnversioned", {name});
  auto item = make_item(archive, std::move(text), kRiskCaution, size);
  if (created) item.modified = *created < 0 ? 0 : static_cast<std::uint64_t>(*created);
  return item;
}

void scan_xcode_archives(const UserFolders& folders, std::vector<JunkItem>& items) {
  const auto root = folders.home / "Library" / "Developer" / "Xcode" / "Archives";
  std::vector<JunkItem> archives;
  WalkOptions options;
  options.maxDepth = 2;
  options.yieldRoot = false;
  walk_tree(root, options, [&](const WalkEntry& entry) {
    if (!entry.is_directory()) return WalkStep::Continue;
    if (!report_scan_entry(entry.path)) return WalkStep::Stop;
    if (!equals_ignoring_ascii_case(entry.path.extension().native(), ".xcarchive")) {
      return WalkStep::Continue;
    }
    const auto size = folder_size_and_newest(entry.path);
    if (qualifies(size, std::nullopt)) archives.push_back(xcode_archive_item(entry.path, size));
    return WalkStep::Continue;
  });
  std::sort(archives.begin(), archives.end(),
            [](const JunkItem& a, const JunkItem& b) { return a.path.native() < b.path.native(); });
  std::move(archives.begin(), archives.end(), std::back_inserter(items));
}

struct GoFolders {
  std::optional<fs::path> moduleCache;
  std::optional<fs::path> buildCache;
};

GoFolders ask_go(const fs::path& go, const ScanEnvironment& environment) {
  if (!environment.runTool) return {};
  const auto outcome = environment.runTool(go, {"env", "GOMODCACHE", "GOCACHE"}, kGoEnvLimit);
  const auto* output = std::get_if<WatchdogOutput>(&outcome);
  if (output == nullptr || !output->succeeded()) return {};
  LineReader lines(output->stdoutBytes);
  GoFolders folders;
  if (auto module = next_absolute_line(lines)) folders.moduleCache = fs::path(*module);
  if (auto build = next_absolute_line(lines)) folders.buildCache = fs::path(*build);
  return folders;
}

fs::path default_module_cache(const UserFolders& folders, const ScanEnvironment& environment) {
  if (auto cache = trusted_location(environment.variable("GOMODCACHE"))) return *cache;
  if (const auto gopath = environment.variable("GOPATH")) {
    const auto first = split_text(*gopath, ':').front();
    if (!first.empty() && first.front() == '/') return fs::path(std::string(first)) / "pkg" / "mod";
  }
  return folders.home / "go" / "pkg" / "mod";
}

bool offered_once(const fs::path& folder, const std::vector<JunkItem>& items) {
  return std::any_of(items.begin(), items.end(),
                     [&](const JunkItem& i) { return same_path(i.path, folder); });
}

}  // namespace

std::optional<std::string_view> LineReader::next() {
  if (done_) return std::nullopt;
  const auto end = rest_.find('\n');
  if (end == std::string_view::npos) {
    done_ = true;
    if (rest_.empty()) return std::nullopt;
    return rest_;
  }
  const auto line = rest_.substr(0, end);
  rest_.remove_prefix(end + 1);
  return line;
}

std::optional<std::string> next_absolute_line(LineReader& lines) {
  const auto line = lines.next();
  if (!line) return std::nullopt;
  const auto trimmed = trim_unicode_space(*line);
  if (trimmed.empty() || trimmed.front() != '/') return std::nullopt;
  return std::string(trimmed);
}

bool is_conda_package_archive(std::string_view fileName) {
  const auto lowered = ascii_lower(fileName);
  return (lowered.ends_with(".conda") && lowered.size() > 6) ||
         (lowered.ends_with(".tar.bz2") && lowered.size() > 8);
}

std::vector<JunkItem> scan_tool_caches(const UserFolders& folders,
                                       const ScanEnvironment& environment) {
  std::vector<JunkItem> items;
  scan_cache_table(folders, environment, items);
  scan_conda_archives(folders, environment, items);
  if (environment.platform != HostPlatform::Linux) scan_xcode_archives(folders, items);
  return items;
}

std::vector<fs::path> tool_cache_places(const ScanEnvironment& environment) {
  if (!environment.home) return {};
  const auto folders = user_folders(*environment.home);
  std::vector<fs::path> places;
  for (const auto& row : kCacheRows) {
    if (auto location = row_location(row, folders, environment)) places.push_back(*location);
  }
  for (auto& folder : conda_folders(folders, environment)) places.push_back(std::move(folder));
  places.push_back(default_module_cache(folders, environment));
  return places;
}

ScannerFindings scan_dev_tool_caches(const CategoryScanContext& context) {
  ScannerFindings findings;
  const auto& environment = context.environment;
  if (!environment.home) return findings;
  const auto go = environment.locate_tool("go");
  const auto folders = user_folders(*environment.home);
  findings.items = scan_tool_caches(folders, environment);
  const auto asked = go ? ask_go(*go, environment) : GoFolders{};
  const auto seen = findings.items;  // the table's own paths, before the Go items join

  const auto moduleCache = asked.moduleCache.value_or(default_module_cache(folders, environment));
  if (deletion::is_deletable(moduleCache) && is_folder(moduleCache) &&
      !offered_once(moduleCache, seen)) {
    const auto size = folder_size_and_newest(moduleCache);
    if (qualifies(size, std::nullopt)) {
      auto item = make_item(moduleCache, label(go ? "goModuleCache" : "goModuleCacheNoCli"),
                            go ? kRiskSafe : kRiskModerate, size);
      item.toolCommand = ToolCommand{"go", "clean -modcache", {}, moduleCache.native(), size.bytes};
      findings.items.push_back(std::move(item));
    }
  }
  const auto& buildCache = asked.buildCache;
  if (buildCache && !same_path(*buildCache, moduleCache) && !offered_once(*buildCache, seen) &&
      deletion::is_deletable(*buildCache) && is_folder(*buildCache)) {
    const auto size = folder_size_and_newest(*buildCache);
    if (qualifies(size, std::nullopt)) {
      findings.items.push_back(make_item(*buildCache, label("goBuildCache"), kRiskSafe, size));
    }
  }
  return findings;
}

}  // namespace zt::cleaner
