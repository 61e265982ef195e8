#pragma once

#include <chrono>

namespace zt::host {

// How long each tool the host starts may take: a little more than its work takes on a slow
// machine. A tool still running then is stopped with everything it started, and the failure
// names it.
namespace deadline {
using std::chrono::minutes;
using std::chrono::seconds;

// Reading the desktop's windows and raising one.
inline constexpr seconds kXprop{5};
inline constexpr seconds kWmctrl{5};
// Wi-Fi: nmcli's own rescan waits for the radio, up to about 15 s.
inline constexpr seconds kNmcli{30};
inline constexpr seconds kIw{10};
// Disks: a mount, unmount or eject waits for the file system to be written out.
inline constexpr seconds kLsblk{15};
inline constexpr seconds kUdisksctl{30};
inline constexpr seconds kUdisksctlPowerOff{60};
// Maintenance. A privileged run gets the time of the administrator prompt on top; with it,
// each stays below the five minutes the maintenance page waits for an answer, so the page
// tells which tool was stopped.
inline constexpr seconds kSysctl{30};
inline constexpr seconds kIp{30};
inline constexpr seconds kResolvectl{30};
inline constexpr minutes kJournalctl{2};
inline constexpr minutes kFstrim{2};
inline constexpr minutes kFcCache{4};
inline constexpr minutes kPackageCache{2};
inline constexpr minutes kSnapList{1};
inline constexpr minutes kSnapRemove{2};
// macOS: the disk tool, scripts (which may open the administrator prompt themselves), the
// Launch Services rebuild and small settings tools.
inline constexpr seconds kDiskutil{60};
inline constexpr minutes kOsascript{10};
inline constexpr minutes kLsregister{10};
inline constexpr seconds kSmallTool{10};
// The administrator prompt a privileged run opens first.
inline constexpr minutes kAdminPrompt{2};
}  // namespace deadline

}  // namespace zt::host
