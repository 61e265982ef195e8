#pragma once

// What starts by itself in a Linux session: the XDG autostart entries (the user's folder and
// the system's folders, a user entry hiding a system one of the same file name) and the
// systemd user services that are enabled or disabled. One reader serves the applications
// page's startup tab and the workshop's startup-scripts tool.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::apps {

struct LinuxStartupPlaces {
  // $XDG_CONFIG_HOME/autostart (an absolute XDG_CONFIG_HOME), else ~/.config/autostart;
  // nothing without a home folder.
  std::optional<std::filesystem::path> userAutostart;
  // <dir>/autostart for each absolute folder of $XDG_CONFIG_DIRS (else /etc/xdg), most
  // important first.
  std::vector<std::filesystem::path> systemAutostart;
  // systemd's search path for user units, most important first.
  std::vector<std::filesystem::path> userUnitFolders;

  static LinuxStartupPlaces of_environment();
};

// The "[Desktop Entry]" group of an autostart entry.
struct DesktopEntry {
  std::string name;
  std::string exec;
  // Hidden=true, or the desktop's own switch X-GNOME-Autostart-enabled=false.
  bool off = false;
};
DesktopEntry parse_desktop_entry(std::string_view text);

// The entry's text switched on or off through Hidden in its "[Desktop Entry]" group (and the
// desktop's own switch set to true when switching on); every other line stays as it was.
std::string desktop_entry_switched(std::string_view text, bool enabled);

// `systemctl --user list-unit-files --type=service` lines: each service that is enabled
// (true) or disabled (false). Static, masked and generated units do not start by a switch
// of the user's, and a template needs an instance first.
std::vector<std::pair<std::string, bool>> parse_unit_file_list(std::string_view output);

// The program of a desktop entry's Exec value or a unit's first ExecStart line, without
// quotes, field codes or systemd's prefix characters.
std::string exec_program(std::string_view exec);
std::string unit_exec_start(std::string_view unitText);
// A unit's Description=, empty when it has none.
std::string unit_description(std::string_view unitText);

std::vector<bridge::StartupItemData> list_linux_startup_items(const LinuxStartupPlaces& places);

// A ".desktop" path is switched through Hidden in the user's copy of the entry (a system
// entry is copied to the user's folder first; the system file is never written); a
// ".service" path through `systemctl --user enable|disable`.
bool switch_linux_startup_item(const LinuxStartupPlaces& places, const std::string& path,
                               bool enabled);

}  // namespace zt::apps
