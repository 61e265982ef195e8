#include "features/dashboard/models/health_rules.h"

#include <algorithm>

#include "features/dashboard/models/smart_scan_result.h"
#include "features/security/services/shell_audit_feedback.h"

namespace zt::app::dashboard {
namespace {

int junkBase(qint64 junk) {
  if (junk > kFiveGiB) return 80;
  if (junk > kOneGiB) return 90;
  if (junk > kHundredMiB) return 95;
  return 100;
}

int diskPenalty(double percent) {
  if (percent > 90.0) return 15;
  if (percent > 80.0) return 5;
  return 0;
}

}  // namespace

int healthScoreOf(const HealthInputs& in) {
  const int threatPenalty = std::clamp(in.threats * 15, 0, 30);
  const int issuePenalty = std::clamp(in.issues * 5, 0, 20);
  return std::clamp(
      junkBase(in.junkBytes) - threatPenalty - issuePenalty - diskPenalty(in.diskPercent), 0, 100);
}

QList<records::HealthSubScore> healthSubScoresOf(const SmartScanResult& r) {
  using records::HealthCategory;
  using records::HealthStatus;
  const qint64 junk = r.junkSizeBytes;
  const int issues = static_cast<int>(r.securityIssues.size());
  const double disk = r.diskUsagePercent;
  HealthStatus security = issues > 0 ? HealthStatus::warning : HealthStatus::healthy;
  if (r.auditFailed()) security = HealthStatus::unknown;
  return {
      {HealthCategory::cleaner,
       junk <= kFiveHundredMiB ? HealthStatus::healthy : HealthStatus::warning,
       std::clamp(static_cast<double>(junk) / static_cast<double>(kFiveGiB), 0.0, 1.0)},
      {HealthCategory::security, security, security::securityHealthMetric(issues)},
      {HealthCategory::network, HealthStatus::unknown, 0.0},
      {HealthCategory::performance, disk > 85.0 ? HealthStatus::warning : HealthStatus::healthy,
       std::clamp(disk / 100.0, 0.0, 1.0)},
  };
}

}  // namespace zt::app::dashboard
