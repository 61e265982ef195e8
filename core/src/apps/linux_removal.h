#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command/command.h"

namespace zt::apps {

// What installed a Linux application, and so what removes it.
enum class RemovalKind : std::uint8_t { Deb, Dnf, Zypper, Pacman, Flatpak, Snap, AppImage };

// How an installed Linux application is removed.
struct LinuxRemovalPlan {
  RemovalKind kind = RemovalKind::Deb;
  // The package, the Flatpak's id, the snap's name, or the AppImage's path.
  std::string target;
  bool userInstallation = false;  // a Flatpak of the user's own installation
  // The desktop entry that launches an AppImage, when the application was found through it.
  std::optional<std::filesystem::path> launcher;
  bool operator==(const LinuxRemovalPlan&) const = default;
};

// The plan of the application at `appPath` (a desktop entry or an AppImage): the owning
// package, the Flatpak or snap the entry exports, or the AppImage it launches. Nothing when it
// cannot be told, or when the name it would hand a tool is not a plausible name.
std::optional<LinuxRemovalPlan> linux_removal_plan(const std::string& appPath);

// "deb", "dnf", "zypper", "pacman", "flatpak", "snap" or "appimage".
std::string_view removal_kind_key(RemovalKind kind);

// The plan as the sheet reads it: "kind:target", and for every kind that runs a tool a second
// line with the command exactly as it will run.
std::string plan_text(const LinuxRemovalPlan& plan);

// A name a package tool may be handed as an argument: letters, digits and ". _ + - : @ ~",
// not beginning with "-" or ".", at most 255 bytes.
bool plausible_package_name(std::string_view name);

// The tool command that removes the application; nothing for an AppImage, which goes to the
// Trash. `administrator` tells whether it runs through the administrator prompt.
struct RemovalCommand {
  command::Command command;
  bool administrator = true;
};
std::optional<RemovalCommand> removal_command(const LinuxRemovalPlan& plan);

// The command as it will run: its program resolved, and through pkexec unless this process
// already is the administrator. A missing tool is named when the removal runs; until then
// the line shows its bare name.
std::string shown_removal(const RemovalCommand& removal);

// True when the plan would remove this program itself: the package that owns its executable,
// the Flatpak or snap it runs as, or the AppImage it was started from.
bool is_own_linux_application(const LinuxRemovalPlan& plan);

// What the removal of one Linux application came to: whether it is gone (checked with its
// package tool, or by looking at the AppImage), the bytes it took, and the lines that say
// what failed or was refused.
struct LinuxRemoval {
  bool removed = false;
  std::uint64_t freedBytes = 0;
  std::vector<std::string> lines;
  // The package tool's removal that ran (shown_removal), empty when none ran.
  std::string command;
};

// The packages besides `package` that apt would remove with it, from its simulated removal;
// nothing when apt cannot be asked or refuses.
std::optional<std::vector<std::string>> apt_would_also_remove(const std::string& package);

// Carries out the plan: the package tool's removal (after making sure no other package goes
// with it), or the AppImage and its launcher to the Trash; then checks that it is gone.
LinuxRemoval remove_linux_application(const std::string& appPath, const LinuxRemovalPlan& plan);

}  // namespace zt::apps
