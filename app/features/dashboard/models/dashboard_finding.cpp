#include "features/dashboard/models/dashboard_finding.h"

#include "features/dashboard/models/health_rules.h"
#include "features/dashboard/models/smart_scan_result.h"
#include "features/dashboard/models/system_metrics.h"

namespace zt::app::dashboard {
namespace {

constexpr qint64 kTenGiB = 10'737'418'240;
constexpr qint64 kTwentyFiveGiB = 26'843'545'600;

std::optional<DashboardFinding> diskPressure(qint64 freeBytes, double percentUsed) {
  if (freeBytes <= kTenGiB || percentUsed >= 97.0) {
    return DashboardFinding{FindingSeverity::critical, FindingKind::diskPressure, freeBytes};
  }
  if (freeBytes <= kTwentyFiveGiB || percentUsed >= 90.0) {
    return DashboardFinding{FindingSeverity::important, FindingKind::diskPressure, freeBytes};
  }
  return std::nullopt;
}

std::optional<FindingSeverity> worstDrive(const QList<DriveReading>& drives) {
  std::optional<FindingSeverity> worst;
  for (const DriveReading& drive : drives) {
    const std::optional<FindingSeverity> severity = driveSeverity(drive);
    if (severity && (!worst || *severity > *worst)) worst = severity;
  }
  return worst;
}

}  // namespace

FindingSeverity checkSeverity(int severity) {
  if (severity == 2) return FindingSeverity::critical;
  if (severity == 1) return FindingSeverity::important;
  return FindingSeverity::advisory;
}

std::optional<FindingSeverity> junkSeverity(qint64 bytes) {
  if (bytes > kFiveGiB) return FindingSeverity::important;
  if (bytes > kOneGiB) return FindingSeverity::advisory;
  return std::nullopt;
}

std::optional<FindingSeverity> driveSeverity(const DriveReading& drive) {
  if (drive.status == QLatin1String("warning")) return FindingSeverity::important;
  if (drive.status == QLatin1String("failing") || drive.status == QLatin1String("critical")) {
    return FindingSeverity::critical;
  }
  return std::nullopt;
}

QList<DashboardFinding> findingsFromScan(const SmartScanResult& result,
                                         std::optional<qint64> diskFreeBytes,
                                         std::optional<double> diskPercentUsed) {
  QList<DashboardFinding> findings;
  for (const AuditCheckData& check : result.securityChecks) {
    findings.append({checkSeverity(check.severity()), FindingKind::securityCheck, std::nullopt});
  }
  if (diskFreeBytes) {
    const double percent = diskPercentUsed.value_or(result.diskUsagePercent);
    if (const auto pressure = diskPressure(*diskFreeBytes, percent)) findings.append(*pressure);
  }
  if (const auto junk = junkSeverity(result.junkSizeBytes)) {
    findings.append({*junk, FindingKind::reclaimableJunk, result.junkSizeBytes});
  }
  if (result.riskyExtensions && !result.riskyExtensions->isEmpty()) {
    findings.append({FindingSeverity::important, FindingKind::riskyExtensions, std::nullopt});
  }
  if (result.drives) {
    if (const auto worst = worstDrive(*result.drives)) {
      findings.append({*worst, FindingKind::driveHealth, std::nullopt});
    }
  }
  return findings;
}

QList<DashboardFinding> dashboardFindings(const SmartScanResult& result,
                                          const std::optional<SystemMetrics>& metrics) {
  if (!metrics || metrics->diskTotal < 1) return findingsFromScan(result);
  return findingsFromScan(result, metrics->diskAvailable, metrics->diskPercentUsed());
}

SeverityBreakdown breakdownOf(const QList<DashboardFinding>& findings) {
  SeverityBreakdown counts;
  for (const DashboardFinding& finding : findings) {
    switch (finding.severity) {
      case FindingSeverity::critical:
        ++counts.critical;
        break;
      case FindingSeverity::important:
        ++counts.important;
        break;
      case FindingSeverity::advisory:
        ++counts.advisory;
        break;
    }
  }
  return counts;
}

std::vector<NavFinding> navFindingsOf(const QList<DashboardFinding>& findings) {
  std::vector<NavFinding> marks;
  for (const DashboardFinding& finding : findings)
    marks.push_back({finding.kind, finding.severity});
  return marks;
}

}  // namespace zt::app::dashboard
