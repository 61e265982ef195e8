#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop_entry/desktop_entry.h"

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
  // The program the entry launches, as its Exec line names it (helpers::launched_program).
  std::string program;
  // For the user's own entry: the entry of the same id that it overrides (what menu editors
  // leave when they rename or hide an application). It, not the user's copy, tells who
  // installed the application.
  std::optional<std::filesystem::path> overridden;
  // The user's own entry hides the application (NoDisplay or Hidden): it is still installed,
  // so it stays listed when an installed package, Flatpak or snap owns it.
  bool hidden = false;
  // The entry's TryExec program is not installed (its package was removed while the entry's
  // package stays): desktops hide it, and it launches nothing that could be removed.
  bool tryExecMissing = false;
};

// What `entry` at `path`, found in `folder`, describes.
DesktopApp describe_desktop_app(const std::filesystem::path& path,
                                const helpers::DesktopEntry& entry, const EntryFolder& folder,
                                std::string id);

// The applications of every folder: one per desktop-file id, the first folder's entry of an id
// counting alone; kept when it is of Type=Application, neither NoDisplay nor Hidden, and its
// TryExec program (where it names one, looked up as desktops do) is installed, except
// that the user's own entry that hides a shown entry of another folder is kept as `hidden`.
std::vector<DesktopApp> scan_desktop_apps();

// The files that tell which package installed the application, in the order they count: the
// program it launches (where the system's program folders hold it, and the file a link there
// leads to), then, last, its entry (for the user's own entry, the one it overrides). A package
// holds the application only when one holds that entry. Empty for the user's own entry that
// overrides none: a launcher of the user's own says nothing of who installed its program.
std::vector<std::string> owner_files(const DesktopApp& app);

// The entry at `path`, described as the scan would; nothing when it cannot be read.
std::optional<DesktopApp> read_desktop_app(const std::filesystem::path& path);

// The AppImages in ~/Applications and ~/.local/bin (names ending in ".AppImage" in any case).
std::vector<std::filesystem::path> appimage_files();

bool is_appimage_name(const std::filesystem::path& path);

// The user's own Flatpak installation (~/.local/share/flatpak); nothing without a home.
std::optional<std::filesystem::path> user_flatpak_installation();

}  // namespace zt::apps
