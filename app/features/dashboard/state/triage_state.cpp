#include "features/dashboard/state/triage_state.h"

#include "features/dashboard/state/smart_scan_state.h"

namespace zt::app::dashboard {

TriageState triageStateOf(const SmartScanState& scan, const std::optional<SystemMetrics>& metrics) {
  TriageState triage;
  triage.category = scan.category;
  if (metrics) triage.diskPercentUsed = metrics->diskPercentUsed();
  if (!scan.lastResult) return triage;
  const SmartScanResult& result = *scan.lastResult;
  triage.hasResult = true;
  triage.findings = dashboardFindings(result, metrics);
  triage.breakdown = breakdownOf(triage.findings);
  triage.junkSizeBytes = result.junkSizeBytes;
  triage.junkFileCount = result.junkFileCount;
  triage.issueCount = result.issueCount();
  if (!triage.diskPercentUsed) triage.diskPercentUsed = result.diskUsagePercent;
  triage.completedAt = result.completedAt;
  return triage;
}

}  // namespace zt::app::dashboard
