#pragma once

#include <QList>
#include <optional>

#include "core/router/nav_marks.h"

namespace zt::app::dashboard {

struct SmartScanResult;
struct SystemMetrics;
struct DriveReading;

// One thing the last smart scan found that waits on the user. Severity and kind are the
// ones the sidebar's marks use.
struct DashboardFinding {
  FindingSeverity severity = FindingSeverity::advisory;
  FindingKind kind = FindingKind::other;
  // Free disk bytes (disk pressure) or reclaimable junk bytes (junk); none otherwise.
  std::optional<qint64> bytes;
  bool operator==(const DashboardFinding&) const = default;
};

struct SeverityBreakdown {
  int critical = 0;
  int important = 0;
  int advisory = 0;
  int total() const { return critical + important + advisory; }
  bool isEmpty() const { return total() == 0; }
  bool operator==(const SeverityBreakdown&) const = default;
};

// An audit check's severity byte: 2 critical, 1 important, anything else advisory.
FindingSeverity checkSeverity(int severity);
// Junk above 5 GiB is important, above 1 GiB advisory, less is no finding.
std::optional<FindingSeverity> junkSeverity(qint64 bytes);
// "warning" is important, "failing" and "critical" are critical, any other status sound.
std::optional<FindingSeverity> driveSeverity(const DriveReading& drive);

// The findings of a result in rule order: checks, disk pressure (only with the free bytes),
// junk, risky extensions, drive health.
QList<DashboardFinding> findingsFromScan(const SmartScanResult& result,
                                         std::optional<qint64> diskFreeBytes = std::nullopt,
                                         std::optional<double> diskPercentUsed = std::nullopt);
// The findings with the disk figures of the metrics when they know the disk's size.
QList<DashboardFinding> dashboardFindings(const SmartScanResult& result,
                                          const std::optional<SystemMetrics>& metrics);
SeverityBreakdown breakdownOf(const QList<DashboardFinding>& findings);

// The sidebar's marks' view of the findings.
std::vector<NavFinding> navFindingsOf(const QList<DashboardFinding>& findings);

}  // namespace zt::app::dashboard
