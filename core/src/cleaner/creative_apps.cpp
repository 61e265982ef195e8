#include "cleaner/creative_apps.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "cleaner/category_scanners.h"
#include "cleaner/old_children.h"
#include "cleaner/scan_progress.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/text_helpers.h"
#include "cleaner/tree_walk.h"
#include "cleaner/user_places.h"
#include "cleaner/watchdog.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

using Version = std::pair<std::uint32_t, std::uint32_t>;

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         equals_ignoring_ascii_case(text.substr(0, prefix.size()), prefix);
}

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         equals_ignoring_ascii_case(text.substr(text.size() - suffix.size()), suffix);
}

bool any_prefix(std::string_view name, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::string_view p) { return name.starts_with(p); });
}

bool any_of_names(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return name == n; });
}

class Scan {
 public:
  explicit Scan(const CreativeAppsContext& context) : c_(context) {
    const auto age = context.minimumAge.count();
    cutoff_ = context.now.seconds >= age ? FileTime{context.now.seconds - age, context.now.nanos}
                                         : FileTime{};
    const auto dayBack = context.now.seconds >= 86400
                             ? FileTime{context.now.seconds - 86400, context.now.nanos}
                             : FileTime{};
    photoshopCutoff_ = std::min(cutoff_, dayBack);
  }

  ScannerFindings run() {
    const bool mac = c_.platform == HostPlatform::MacOS;
    const bool windows = c_.platform == HostPlatform::Windows;
    std::vector<JunkItem> logs;
    if (mac || windows) {
      auto adobeVideo = media_cache();
      append(adobeVideo, after_effects());
      gate(adobeVideo, &RunningCreativeApps::adobeVideo);
      gate(photoshop_temp(), &RunningCreativeApps::photoshop);
      gate(lightroom(), &RunningCreativeApps::lightroom);
      logs = creative_cloud_logs();
      gate(old_folder_items(
               {mac ? c_.movies / "CacheClip"
                    : join_relative_path(c_.roamingAppData,
                                         "Blackmagic Design/DaVinci Resolve/CacheClip")},
               [](const std::string&) { return label("resolveCache"); }),
           &RunningCreativeApps::resolve);
    }
    gate(unreal(), &RunningCreativeApps::unreal);
    gate(unity(), &RunningCreativeApps::unity);
    gate(blender(), &RunningCreativeApps::blender);
    if (windows) {
      const auto figma = c_.roamingAppData / "Figma";
      gate(old_folder_items({figma / "Cache", figma / "Code Cache", figma / "GPUCache"},
                            [](const std::string& name) {
                              return label("appCache", {"Figma", name});
                            }),
           &RunningCreativeApps::figma);
    }
    append(findings_.items, std::move(logs));
    if (windows) corel_draw_note();
    if (mac) final_cut_notes();
    return std::move(findings_);
  }

 private:
  static void append(std::vector<JunkItem>& to, std::vector<JunkItem> from) {
    for (auto& item : from) to.push_back(std::move(item));
  }

  void gate(std::vector<JunkItem> items, bool RunningCreativeApps::*flag) {
    if (items.empty()) return;
    if (!running_) running_ = c_.runningApps ? c_.runningApps() : RunningCreativeApps{};
    if (!((*running_).*flag)) append(findings_.items, std::move(items));
  }

  std::vector<JunkItem> old_folder_items(const std::vector<fs::path>& folders,
                                         const NameLabel& labelFor, std::uint8_t risk = kRiskSafe) {
    std::vector<JunkItem> items;
    for (const auto& folder : folders) {
      if (!folder.has_parent_path() || !folder.has_filename()) continue;
      const auto name = folder.filename();
      append(items, list_old_children(
                        folder.parent_path(), cutoff_,
                        [&](const fs::path& entry, bool isDirectory) {
                          return isDirectory && entry.filename() == name;
                        },
                        risk, labelFor));
    }
    return items;
  }

  std::vector<JunkItem> media_cache() {
    const auto common =
        c_.platform == HostPlatform::MacOS
            ? join_relative_path(c_.home, "Library/Application Support/Adobe/Common")
            : join_relative_path(c_.roamingAppData, "Adobe/Common");
    std::vector<std::pair<fs::path, FolderSize>> taken;
    for (const auto* name : {"Media Cache Files", "Media Cache"}) {
      const auto folder = common / name;
      if (!is_folder(folder)) continue;
      const auto size = folder_size_and_newest(folder);
      if (!size.complete || !(size.newest < cutoff_)) return {};
      if (size.bytes > 0) taken.emplace_back(folder, size);
    }
    if (taken.empty()) return {};
    JunkItem item = make_item(taken[0].first, label("adobeMediaCache"), kRiskSafe, taken[0].second);
    if (taken.size() == 2) {
      item.paths.push_back(taken[1].first);
      item.size += taken[1].second.bytes;
      item.modified = epoch_seconds(std::max(taken[0].second.newest, taken[1].second.newest));
    }
    return {item};
  }

  std::vector<JunkItem> after_effects() {
    std::vector<fs::path> folders;
    if (c_.platform == HostPlatform::MacOS) {
      folders.push_back(join_relative_path(c_.home, "Library/Caches/Adobe/After Effects"));
    } else {
      folders.push_back(join_relative_path(c_.temporary, "Adobe/After Effects"));
      folders.push_back(join_relative_path(c_.roamingAppData, "Adobe/After Effects/Disk Cache"));
    }
    std::vector<JunkItem> items;
    for (const auto& folder : folders) {
      append(items, old_folder_items({folder}, [&](const std::string&) {
               return label("afterEffectsDiskCache", {helpers::shown_name(folder)});
             }));
    }
    return items;
  }

  std::vector<JunkItem> photoshop_temp() {
    std::vector<fs::path> roots{c_.temporary};
    if (c_.platform == HostPlatform::MacOS) {
      const auto items = c_.temporary / "TemporaryItems";
      for (const auto& entry : list_dir_sorted(items)) {
        if (starts_with_ignoring_case(file_name_text(entry), "adobe photoshop"))
          roots.push_back(entry);
      }
      roots.push_back(items);
    }
    std::vector<JunkItem> found;
    for (const auto& root : roots) {
      append(found, list_old_children(
                        root, photoshopCutoff_,
                        [](const fs::path& entry, bool isDirectory) {
                          return !isDirectory &&
                                 starts_with_ignoring_case(file_name_text(entry), "photoshop temp");
                        },
                        kRiskSafe,
                        [](const std::string& name) { return label("photoshopTemp", {name}); }));
    }
    return found;
  }

  std::vector<JunkItem> lightroom() {
    return list_old_children(
        c_.pictures / "Lightroom", cutoff_,
        [](const fs::path& entry, bool isDirectory) {
          return isDirectory && lightroom_catalog_name(file_name_text(entry)).has_value();
        },
        kRiskModerate,
        [](const std::string& name) {
          return label("lightroomPreviews", {lightroom_catalog_name(name).value_or("")});
        });
  }

  std::vector<JunkItem> creative_cloud_logs() {
    const auto labelFor = [](const std::string& name) {
      return label("creativeCloudLogs", {name});
    };
    const auto everything = [](const fs::path&, bool) { return true; };
    std::vector<JunkItem> items;
    if (c_.platform == HostPlatform::MacOS) {
      for (const auto* name : {"CreativeCloud", "AdobeDownload"}) {
        append(items, list_old_children(c_.home / "Library" / "Logs" / name, cutoff_, everything,
                                        kRiskSafe, labelFor));
      }
      return items;
    }
    for (const auto* name : {"CreativeCloud", "AdobeDownload"}) {
      append(items,
             list_old_children(c_.temporary / name, cutoff_, everything, kRiskSafe, labelFor));
    }
    append(items, list_old_children(
                      c_.temporary, cutoff_,
                      [](const fs::path& entry, bool isDirectory) {
                        return !isDirectory &&
                               equals_ignoring_ascii_case(file_name_text(entry), "acc.log");
                      },
                      kRiskSafe, labelFor));
    return items;
  }

  std::vector<JunkItem> unreal() {
    fs::path folder;
    switch (c_.platform) {
      case HostPlatform::MacOS:
        folder =
            join_relative_path(c_.home, "Library/Application Support/Epic/UnrealEngine/Common");
        break;
      case HostPlatform::Windows:
        folder = join_relative_path(c_.localAppData, "UnrealEngine/Common");
        break;
      case HostPlatform::Linux:
        folder = join_relative_path(c_.home, ".config/Epic/UnrealEngine/Common");
        break;
    }
    return old_folder_items({folder / "DerivedDataCache"},
                            [](const std::string&) { return label("unrealDerivedDataCache"); });
  }

  std::vector<JunkItem> unity() {
    std::vector<fs::path> folders;
    switch (c_.platform) {
      case HostPlatform::MacOS:
        folders = {join_relative_path(c_.home, "Library/Caches/Unity/upm"),
                   join_relative_path(c_.home, "Library/Unity/cache")};
        break;
      case HostPlatform::Windows:
        folders = {join_relative_path(c_.localAppData, "Unity/cache")};
        break;
      case HostPlatform::Linux:
        folders = {join_relative_path(c_.home, ".config/unity3d/cache")};
        break;
    }
    folders.push_back(join_relative_path(c_.home, ".cache/Unity/upm"));
    return old_folder_items(folders, [](const std::string& name) {
      return label(name == "upm" ? "unityPackageCache" : "unityGlobalCache");
    });
  }

  std::vector<fs::path> blender_installations() const {
    std::vector<fs::path> folders;
    const auto startsBlender = [](const fs::path& entry) {
      return starts_with_ignoring_case(file_name_text(entry), "blender");
    };
    switch (c_.platform) {
      case HostPlatform::MacOS:
        for (const auto& applications : {c_.root / "Applications", c_.home / "Applications"}) {
          for (const auto& entry : list_dir_sorted(applications)) {
            if (startsBlender(entry) && unicode_lower(file_name_text(entry)).ends_with(".app")) {
              folders.push_back(entry / "Contents" / "Resources");
            }
          }
        }
        folders.push_back(join_relative_path(
            c_.home,
            "Library/Application "
            "Support/Steam/steamapps/common/Blender/Blender.app/Contents/Resources"));
        break;
      case HostPlatform::Windows:
        for (const auto& programs : c_.programFolders) {
          for (const auto& entry : list_dir_sorted(programs / "Blender Foundation"))
            folders.push_back(entry);
          folders.push_back(join_relative_path(programs, "Steam/steamapps/common/Blender"));
        }
        break;
      case HostPlatform::Linux:
        for (const auto* relative :
             {"usr/share/blender", "usr/local/share/blender", "snap/blender/current",
              "var/lib/flatpak/app/org.blender.Blender/current/active/files/blender"}) {
          folders.push_back(join_relative_path(c_.root, relative));
        }
        folders.push_back(join_relative_path(
            c_.home, ".local/share/flatpak/app/org.blender.Blender/current/active/files/blender"));
        folders.push_back(
            join_relative_path(c_.home, ".local/share/Steam/steamapps/common/Blender"));
        for (const auto& entry : list_dir_sorted(c_.root / "opt")) {
          if (startsBlender(entry)) folders.push_back(entry);
        }
        break;
    }
    return folders;
  }

  std::vector<JunkItem> blender() {
    std::vector<Version> installed;
    for (const auto& folder : blender_installations()) {
      for (const auto& entry : list_dir_sorted(folder)) {
        if (auto version = parse_version(file_name_text(entry))) installed.push_back(*version);
      }
    }
    if (installed.empty()) return {};
    const auto newest = *std::max_element(installed.begin(), installed.end());
    fs::path settings;
    switch (c_.platform) {
      case HostPlatform::MacOS:
        settings = join_relative_path(c_.home, "Library/Application Support/Blender");
        break;
      case HostPlatform::Windows:
        settings = join_relative_path(c_.roamingAppData, "Blender Foundation/Blender");
        break;
      case HostPlatform::Linux:
        settings = c_.configuration / "blender";
        break;
    }
    return list_old_children(
        settings, cutoff_,
        [&](const fs::path& entry, bool isDirectory) {
          const auto version = parse_version(file_name_text(entry));
          return isDirectory && version && *version < newest &&
                 std::find(installed.begin(), installed.end(), *version) == installed.end();
        },
        kRiskModerate, [](const std::string& name) { return label("blenderOldVersion", {name}); });
  }

  void corel_draw_note() {
    if (!is_folder(c_.roamingAppData / "Corel")) return;
    std::uint64_t total = 0;
    std::vector<fs::path> hidden;
    WalkOptions options;
    options.maxDepth = 8;
    options.yieldRoot = false;
    walk_tree(c_.documents, options, [&](const WalkEntry& entry) {
      // Hidden entries are neither counted nor descended into.
      if (std::any_of(hidden.begin(), hidden.end(),
                      [&](const fs::path& h) { return strictly_inside(entry.path, h); })) {
        return WalkStep::Continue;
      }
      const auto name = file_name_text(entry.path);
      if (name.starts_with('.')) {
        hidden.push_back(entry.path);
        return WalkStep::Continue;
      }
      if (!report_scan_entry(entry.path)) return WalkStep::Stop;
      if (entry.is_regular_file() && name.size() >= 15 &&
          starts_with_ignoring_case(name, "backup_of_") && ends_with_ignoring_case(name, ".cdr")) {
        total += static_cast<std::uint64_t>(entry.info->st_size);
      }
      return WalkStep::Continue;
    });
    if (total > 0) {
      findings_.notes.push_back(
          {label("corelDrawBackups", {helpers::shown_name(c_.documents)}), total});
    }
  }

  // Libraries up to three levels below Movies; neither libraries nor hidden folders are entered.
  bool final_cut_walk(const fs::path& folder, int depth) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const auto& path = it->path();
      if (!report_scan_entry(path)) return false;
      struct stat info {};
      if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
      const auto name = file_name_text(path);
      constexpr std::string_view kSuffix = ".fcpbundle";
      if (ends_with_ignoring_case(name, kSuffix)) {
        if (name.size() > kSuffix.size())
          final_cut_library(path, name.substr(0, name.size() - kSuffix.size()));
        continue;
      }
      if (name.starts_with('.') || depth >= 3) continue;
      if (!final_cut_walk(path, depth + 1)) return false;
    }
    return true;
  }

  void final_cut_library(const fs::path& library, const std::string& name) {
    std::uint64_t bytes = 0;
    for (const auto& entry : list_dir_sorted(library)) {
      const auto render = entry / "Render Files";
      if (is_folder(render)) bytes += folder_size_and_newest(render).bytes;
    }
    if (bytes > 0) findings_.notes.push_back({label("finalCutRenderFiles", {name}), bytes});
  }

  void final_cut_notes() { final_cut_walk(c_.movies, 1); }

  const CreativeAppsContext& c_;
  FileTime cutoff_;
  FileTime photoshopCutoff_;
  std::optional<RunningCreativeApps> running_;
  ScannerFindings findings_;
};

void add_name_components(std::vector<std::string>& names, const std::string& program) {
  for (const auto& part : fs::path(program)) {
    names.push_back(part == "/" ? "/" : helpers::lossy_utf8(part.native()));
  }
}

}  // namespace

void match_creative_app_name(RunningCreativeApps& flags, std::string_view raw) {
  const auto name = unicode_lower(raw);
  flags.adobeVideo = flags.adobeVideo ||
                     any_prefix(name, {"adobe premiere pro", "adobe after effects", "after effects",
                                       "afterfx", "aerender", "adobe media encoder"});
  flags.photoshop = flags.photoshop || any_prefix(name, {"adobe photoshop", "photoshop.exe"});
  flags.lightroom =
      flags.lightroom || any_prefix(name, {"adobe lightroom classic", "lightroom.exe"});
  flags.resolve =
      flags.resolve || any_of_names(name, {"davinci resolve.app", "resolve.exe", "resolve"});
  flags.unreal =
      flags.unreal || any_prefix(name, {"unrealeditor", "ue4editor", "shadercompileworker"});
  flags.unity = flags.unity || any_of_names(name, {"unity", "unity.exe", "unity.app"}) ||
                any_prefix(name, {"unitypackagemanager"});
  flags.blender = flags.blender || name.starts_with("blender");
  flags.figma = flags.figma || any_of_names(name, {"figma", "figma.exe", "figma.app"});
}

RunningCreativeApps detect_running_creative_apps(const CommandLines& processes) {
  RunningCreativeApps flags;
  for (const auto& line : processes) {
    if (line.empty() || line.front().empty()) continue;
    std::vector<std::string> names{file_name_text(fs::path(line.front()))};
    add_name_components(names, line.front());
    for (const auto& name : names) match_creative_app_name(flags, name);
  }
  return flags;
}

std::optional<std::string> lightroom_catalog_name(std::string_view name) {
  constexpr std::string_view kSuffix = " Previews.lrdata";
  if (!ends_with_ignoring_case(name, kSuffix)) return std::nullopt;
  const auto catalog = name.substr(0, name.size() - kSuffix.size());
  if (trim_unicode_space(catalog).empty() || ends_with_ignoring_case(catalog, " Smart")) {
    return std::nullopt;
  }
  return std::string(catalog);
}

std::optional<Version> parse_version(std::string_view text) {
  const auto dot = text.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto number = [](std::string_view part) -> std::optional<std::uint32_t> {
    if (part.empty() ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    return value;
  };
  const auto major = number(text.substr(0, dot));
  const auto minor = number(text.substr(dot + 1));
  if (!major || !minor) return std::nullopt;
  return Version{*major, *minor};
}

ScannerFindings scan_creative_apps_with(const CreativeAppsContext& context) {
  return Scan(context).run();
}

ScannerFindings scan_creative_apps(const CategoryScanContext& scan) {
  const auto& environment = scan.environment;
  CreativeAppsContext context;
  const auto overrideHome =
      trusted_location(environment.variable("ZELMOR_TARVO_CREATIVE_APPS_HOME"));
  if (overrideHome) {
    const auto& home = *overrideHome;
    context.home = home;
    context.localAppData = home / "AppData" / "Local";
    context.roamingAppData = home / "AppData" / "Roaming";
    context.temporary = home / "tmp";
    context.pictures = home / "Pictures";
    context.movies = home / "Movies";
    context.documents = home / "Documents";
    context.configuration = home / ".config";
    context.root = home;
    context.programFolders = {home / "Program Files", home / "Program Files (x86)"};
  } else {
    if (!environment.home) return {};
    const auto& home = *environment.home;
    const auto folders = user_folders(home);
    context.home = home;
    context.localAppData = folders.localAppData;
    context.roamingAppData = folders.roamingAppData;
    context.temporary = tool_working_folder();
    context.pictures = home / "Pictures";
    context.movies = home / "Movies";
    context.documents = home / "Documents";
    context.configuration = environment.platform == HostPlatform::Linux
                                ? *user_base_folder(environment, UserBase::XdgConfig)
                                : folders.localAppData;
    context.root = environment.systemRoot;
    for (const auto* variable : {"ProgramFiles", "ProgramFiles(x86)"}) {
      if (auto value = environment.variable(variable);
          value && (context.programFolders.empty() || context.programFolders.front() != *value)) {
        context.programFolders.emplace_back(*value);
      }
    }
  }
  context.now = file_time_now();
  context.minimumAge = scan.options.minimumAge;
  context.runningApps = [&scan] { return detect_running_creative_apps(scan.processes.get()); };
  context.platform = environment.platform;
  return scan_creative_apps_with(context);
}

}  // namespace zt::cleaner
