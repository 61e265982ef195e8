#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "features/cleaner/models/scan_category.h"
#include "features/dashboard/models/dashboard_finding.h"
#include "features/dashboard/models/system_metrics.h"

namespace zt::app::dashboard {

struct SmartScanState;

// The last smart-scan result as the dashboard reads it: its findings counted by severity
// and its figures, with the disk figure of the live metrics where they know it.
struct TriageState {
  bool hasResult = false;
  QList<DashboardFinding> findings;
  SeverityBreakdown breakdown;
  qint64 junkSizeBytes = 0;
  qint64 junkFileCount = 0;
  int issueCount = 0;
  std::optional<double> diskPercentUsed;
  std::optional<QDateTime> completedAt;
  std::optional<cleaner::ScanCategory> category;
  bool operator==(const TriageState&) const = default;
};

TriageState triageStateOf(const SmartScanState& scan, const std::optional<SystemMetrics>& metrics);

}  // namespace zt::app::dashboard
