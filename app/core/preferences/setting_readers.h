#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace zt::app {

class PreferencesService;

// What the pages read of the settings, as the types they work with. The service's own
// getters give the stored numbers as they are (the settings panels and the export show
// them so); these readers keep every value within what the setting offers, so a value set
// by hand in the store cannot stop a page or turn a setting into something it never was.

// How thorough the smart scan is; each depth selects the cleaner's preset of the same name.
enum class ScanDepth { quick = 0, standard = 1, deep = 2 };
inline constexpr int kScanDepthMin = 0;
inline constexpr int kScanDepthMax = 2;
// `scan_depth`, kept within quick..deep.
ScanDepth smartScanDepth(const PreferencesService& preferences);

// How often the smart scan runs by itself.
enum class AutoScanSchedule { off = 0, daily = 1, weekly = 2, monthly = 3 };
inline constexpr int kAutoScanScheduleMin = 0;
inline constexpr int kAutoScanScheduleMax = 3;
// `auto_scan_schedule`; any value other than 1, 2 or 3 is off.
AutoScanSchedule autoScanScheduleOf(const PreferencesService& preferences);
// How long after the last smart scan the next one is due: one, seven or thirty days;
// none when the schedule is off.
std::optional<std::chrono::seconds> autoScanInterval(AutoScanSchedule schedule);

// How long the quarantine keeps a file before it is deleted for good: `quarantine_keep_days`
// days; a stored period under one day reads as the default 30 days (it would delete every
// quarantined file at once).
std::chrono::days quarantineKeepPeriod(const PreferencesService& preferences);

// The port scan's time limit for one connection attempt: `port_scan_timeout` seconds, kept
// within the 1 to 30 seconds the settings offer.
inline constexpr int kPortScanTimeoutMin = 1;
inline constexpr int kPortScanTimeoutMax = 30;
std::chrono::milliseconds portScanAttemptLimit(const PreferencesService& preferences);

// The range the device scan covers: "auto" (the local subnet) when `default_scan_range` is
// empty, else the stored text as the user entered it. The network page reads it at the
// start of each scan and checks it with isDeviceScanRange, as it checks every target.
QString deviceScanRange(const PreferencesService& preferences);
// Whether the device scan can take the text as its range, the one rule for what the settings
// store and what the scan runs: empty or "auto" (the subnet of the default route), an IPv4
// address ("192.168.1.7") or an IPv4 network with a prefix length of 0 to 32
// ("192.168.1.0/24"), in ASCII digits. The scan pings the 254 hosts that share the first
// three numbers; it cannot scan IPv6 networks or host names.
bool isDeviceScanRange(const QString& text);

// `show_manufacturer_info` and `realtime_monitoring` are plain switches: their readers are
// PreferencesService::showManufacturerInfo and PreferencesService::realtimeMonitoring.

}  // namespace zt::app
