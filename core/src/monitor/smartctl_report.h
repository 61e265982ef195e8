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

}  // namespace zt::monitor
