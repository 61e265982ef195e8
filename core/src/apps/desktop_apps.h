#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "helpers/desktop_entry.h"

namespace zt::apps {

// What installed an application that a desktop entry launches, as far as the entry and the
// folder it lies in tell.
enum class EntryOrigin : std::uint8_t {
  Plain,     // a package's or the user's own entry; the package tools say which
  Flatpak,   // exported by a Flatpak
  Snap,      // exported by a snap
  AppImage,  // launches an AppImage
};

// A folder of desktop entries, in the order that decides which entry of an id counts.
struct EntryFolder {
  std::filesystem::path path;
  EntryOrigin origin = EntryOrigin::Plain;  // Flatpak and snap export folders
  bool userOwn = false;                     // below the user's data folder
};

// The applications folders: the user's data folder, the XDG_DATA_DIRS folders (default
// /usr/local/share and /usr/share), then /usr/local/share, /usr/share and the Flatpak and
// snap export folders when XDG_DATA_DIRS leaves them out. System places are read below the
// roots' system root.
std::vector<EntryFolder> desktop_entry_folders();

// One application a desktop entry shows.
struct DesktopApp {
  std::string id;  // the desktop-file id without ".desktop" ("org.gnome.Maps", "kde-foo")
  std::filesystem::path path;
  std::string name;  // Name, else the id
  EntryOrigin origin = EntryOrigin::Plain;
  // The Flatpak's application id, the snap's name or the AppImage's path.
  std::string target;
  std::string appImageVersion;  // X-AppImage-Version
  bool userOwn = false;
};

// What `entry` at `path`, found in `folder`, describes.
DesktopApp describe_desktop_app(const std::filesystem::path& path,
                                const helpers::DesktopEntry& entry, const EntryFolder& folder,
                                std::string id);

// The applications of every folder: one per desktop-file id, the first folder's entry of an id
// counting alone; kept when it is of Type=Application and neither NoDisplay nor Hidden.
std::vector<DesktopApp> scan_desktop_apps();

// The entry at `path`, described as the scan would; nothing when it cannot be read.
std::optional<DesktopApp> read_desktop_app(const std::filesystem::path& path);

// The AppImages in ~/Applications and ~/.local/bin (names ending in ".AppImage" in any case).
std::vector<std::filesystem::path> appimage_files();

bool is_appimage_name(const std::filesystem::path& path);

// The user's own Flatpak installation (~/.local/share/flatpak); nothing without a home.
std::optional<std::filesystem::path> user_flatpak_installation();

}  // namespace zt::apps
