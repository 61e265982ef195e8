#include "deletion/user_data_folders.h"

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/environment.h"

namespace zt::deletion {
namespace fs = std::filesystem;
namespace {

// macOS: the Library folder and the fixed folders in it.
constexpr std::array<std::string_view, 8> kLibraryRoots{"Library/Application Support",
                                                        "Library/Caches",
                                                        "Library/Preferences",
                                                        "Library",
                                                        "Library/Containers",
                                                        "Library/Group Containers",
                                                        "Library/Saved Application State",
                                                        "Library/Logs"};

constexpr std::array<std::string_view, 4> kLibraryContainers{
    "Library/Application Support", "Library/Preferences", "Library/Containers",
    "Library/Group Containers"};

// Linux: the base folders below the home folder, and the variables that move them.
constexpr std::array<std::string_view, 5> kBaseRoots{".local", ".config", ".cache", ".local/share",
                                                     ".local/state"};

struct XdgBase {
  std::string_view variable;
  std::string_view homeRelative;
  bool holdsAppData;  // caches are not: removing them loses nothing
};

constexpr std::array<XdgBase, 4> kXdgBases{{{"XDG_CONFIG_HOME", ".config", true},
                                            {"XDG_CACHE_HOME", ".cache", false},
                                            {"XDG_DATA_HOME", ".local/share", true},
                                            {"XDG_STATE_HOME", ".local/state", true}}};

struct ContentFolder {
  std::string_view key;  // as user-dirs.dirs writes it
  std::string_view usualName;
};

constexpr std::array<ContentFolder, 8> kContentFolders{{{"XDG_DESKTOP_DIR", "Desktop"},
                                                        {"XDG_DOCUMENTS_DIR", "Documents"},
                                                        {"XDG_DOWNLOAD_DIR", "Downloads"},
                                                        {"XDG_MUSIC_DIR", "Music"},
                                                        {"XDG_PICTURES_DIR", "Pictures"},
                                                        {"XDG_VIDEOS_DIR", "Videos"},
                                                        {"XDG_TEMPLATES_DIR", "Templates"},
                                                        {"XDG_PUBLICSHARE_DIR", "Public"}}};

// The folder a base-directory variable names; relative values do not count.
std::optional<fs::path> named_base(std::string_view variable) {
  auto value = platform::environment().variable(variable);
  if (!value || !value->starts_with('/')) return std::nullopt;
  return fs::path(*value);
}

PathComponents components_of(const fs::path& path) { return split_components(path.native()); }

// One line of user-dirs.dirs: XDG_NAME_DIR="$HOME/Name" or XDG_NAME_DIR="/absolute". The
// value's folder, or nothing when the line does not name one this way.
std::optional<fs::path> user_dir_value(std::string_view value, const fs::path& home) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  value = value.substr(1, value.size() - 2);
  constexpr std::string_view kHome = "$HOME";
  if (value == kHome) return home;
  if (value.starts_with("$HOME/")) return home / value.substr(kHome.size() + 1);
  if (value.starts_with('/')) return fs::path(value);
  return std::nullopt;
}

// Each content folder as user-dirs.dirs in `config` names it; nothing for those it leaves out.
std::array<std::optional<fs::path>, kContentFolders.size()> named_content_folders(
    const fs::path& home, const fs::path& config) {
  std::array<std::optional<fs::path>, kContentFolders.size()> named;
  std::ifstream file(config / "user-dirs.dirs");
  for (std::string line; std::getline(file, line);) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view key = std::string_view(line).substr(0, equals);
    for (std::size_t i = 0; i < kContentFolders.size(); ++i) {
      if (key == kContentFolders[i].key) {
        named[i] = user_dir_value(std::string_view(line).substr(equals + 1), home);
      }
    }
  }
  return named;
}

constexpr std::size_t kDownloadFolder = 2;
static_assert(kContentFolders[kDownloadFolder].key == "XDG_DOWNLOAD_DIR");

}  // namespace

std::vector<fs::path> user_content_folders(const fs::path& home) {
  const auto config = named_base("XDG_CONFIG_HOME").value_or(home / ".config");
  const auto named = named_content_folders(home, config);
  std::vector<fs::path> folders;
  for (std::size_t i = 0; i < kContentFolders.size(); ++i) {
    folders.push_back(named[i].value_or(home / kContentFolders[i].usualName));
  }
  return folders;
}

fs::path user_download_folder(const fs::path& home, const fs::path& config) {
  return named_content_folders(home, config)[kDownloadFolder].value_or(
      home / kContentFolders[kDownloadFolder].usualName);
}

UserDataFolders user_data_folders(const fs::path& home) {
  UserDataFolders folders;
  folders.roots.push_back(components_of(home));
  for (const auto relative : kLibraryRoots) folders.roots.push_back(components_of(home / relative));
  for (const auto relative : kLibraryContainers) {
    folders.containers.push_back(components_of(home / relative));
  }
  for (const auto relative : kBaseRoots) folders.roots.push_back(components_of(home / relative));
  for (const auto& base : kXdgBases) {
    const auto named = named_base(base.variable);
    if (named) folders.roots.push_back(components_of(*named));
    if (!base.holdsAppData) continue;
    folders.containers.push_back(components_of(home / base.homeRelative));
    if (named) folders.containers.push_back(components_of(*named));
  }
  for (const auto& folder : user_content_folders(home)) {
    folders.roots.push_back(components_of(folder));
  }
  return folders;
}

}  // namespace zt::deletion
