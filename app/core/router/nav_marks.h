#pragma once

#include <map>
#include <vector>

#include "core/router/nav_item.h"

namespace zt::app {

// The dashboard's finding kinds that point at a page.
enum class FindingKind {
  securityCheck,
  diskPressure,
  reclaimableJunk,
  riskyExtensions,
  driveHealth,
  other
};

struct NavFinding {
  FindingKind kind = FindingKind::other;
  FindingSeverity severity = FindingSeverity::advisory;
};

// What the sidebar's marks are computed from: the smart scan, the junk scan and the clean.
struct NavMarkSources {
  bool smartScanRunning = false;  // phase neither idle nor complete
  bool junkScanning = false;
  bool cleaning = false;
  std::vector<NavFinding> findings;  // of the smart scan's last result, in order
};

// The busy pages and the most severe open finding of each page.
struct NavMarks {
  std::map<NavItem, FindingSeverity> conditions;
  std::map<NavItem, NavRunning> running;

  friend bool operator==(const NavMarks&, const NavMarks&) = default;
};

NavMarks computeNavMarks(const NavMarkSources& sources);

}  // namespace zt::app
