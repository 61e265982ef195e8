#include "core/router/nav_marks.h"

#include <optional>

namespace zt::app {
namespace {

std::optional<NavItem> pageOf(FindingKind kind) {
  switch (kind) {
    case FindingKind::securityCheck:
      return NavItem::security;
    case FindingKind::diskPressure:
      return NavItem::files;
    case FindingKind::reclaimableJunk:
      return NavItem::cleaner;
    case FindingKind::riskyExtensions:
      return NavItem::apps;
    case FindingKind::driveHealth:
      return NavItem::monitor;
    case FindingKind::other:
      break;
  }
  return std::nullopt;
}

}  // namespace

NavMarks computeNavMarks(const NavMarkSources& sources) {
  NavMarks marks;
  if (sources.smartScanRunning) marks.running[NavItem::dashboard] = NavRunning::mission;
  if (sources.cleaning) {
    marks.running[NavItem::cleaner] = NavRunning::cleaning;
  } else if (sources.junkScanning) {
    marks.running[NavItem::cleaner] = NavRunning::scanning;
  }
  for (const NavFinding& finding : sources.findings) {
    const auto page = pageOf(finding.kind);
    if (!page) continue;
    auto [it, inserted] = marks.conditions.try_emplace(*page, finding.severity);
    if (!inserted && finding.severity > it->second) it->second = finding.severity;
  }
  return marks;
}

}  // namespace zt::app
