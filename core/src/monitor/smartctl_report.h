#pragma once

#include <string_view>

#include "zt_bridge/core_records.h"

namespace zt::monitor {

// Applies the JSON report of `smartctl -H -A -j <device>` and its exit code to a disk. The
// drive's overall assessment decides the health ("Failing" when it did not pass, or when
// the exit code says the disk is failing or an attribute is at its threshold now);
// an attribute at its threshold in the past, or NVMe wear of 70 % and more, lowers a pass to
// "Warning" (90 % and more: "Failing"). Without an assessment (the device could not be
// opened, the tool has no access, no such support) the health stays as it was. Temperature,
// power-on hours and NVMe wear are taken where the report has them.
void apply_smartctl_report(bridge::DiskHealthData& disk, std::string_view json, int exitCode);

// Why a disk's health stays unknown, as `DiskHealthData::healthReason` carries it: smartctl
// is not installed; it was not allowed to open the device (it needs root); or it gave no
// verdict (no SMART support, a bridge it cannot pass, a report it did not finish).
inline constexpr const char* kSmartctlMissing = "smartctlMissing";
inline constexpr const char* kSmartctlNoAccess = "smartctlNoAccess";
inline constexpr const char* kSmartctlNoVerdict = "smartctlNoVerdict";

// The reason for a report that gave no verdict: the tool's own messages tell a refused
// open from the rest.
const char* smartctl_unknown_reason(std::string_view json);

}  // namespace zt::monitor
