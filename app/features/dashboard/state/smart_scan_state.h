#pragma once

#include <QDateTime>
#include <QList>
#include <map>
#include <optional>

#include "bridge/records.h"
#include "features/cleaner/models/scan_category.h"
#include "features/dashboard/models/scan_phase.h"
#include "features/dashboard/models/smart_scan_result.h"

namespace zt::app::dashboard {

// The smart scan as published: every change replaces the whole record.
struct SmartScanState {
  ScanPhase phase = ScanPhase::idle;
  double progress = 0;                            // of the whole run, 0..1
  std::optional<cleaner::ScanCategory> category;  // being scanned in the junk phase
  std::optional<SmartScanResult> lastResult;      // none while a run is in progress
  std::optional<QDateTime> startedAt;
  // For each phase begun in this run, milliseconds since the run started when it began.
  std::map<ScanPhase, qint64> phaseStarts;
  PhaseList completedPhases;
  qint64 junkBytesSoFar = 0;
  QList<AuditCheckData> checks;  // this run's checks that did not pass
  bool stopping = false;

  bool isScanning() const { return isWorkPhase(phase); }
  static SmartScanState completed(SmartScanResult result, double progress);
  bool operator==(const SmartScanState&) const = default;
};

}  // namespace zt::app::dashboard
