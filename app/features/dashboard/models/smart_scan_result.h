#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "bridge/records.h"
#include "features/dashboard/models/scan_phase.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::dashboard {

// One drive as the disk check read it: its name and its health text, trimmed and in
// lower case.
struct DriveReading {
  QString name;
  QString status;
  bool operator==(const DriveReading&) const = default;
};

// One finished (or stopped) smart scan, as shown and as stored in
// `smart_scan_last_result`.
struct SmartScanResult {
  int healthScore = 0;
  qint64 junkSizeBytes = 0;  // what the cleaner selects by default; 0 without the junk phase
  qint64 junkFileCount = 0;
  int threatsFound = 0;        // checks with status 2
  QStringList securityIssues;  // ids of the checks that did not pass, in audit order
  QList<AuditCheckData> securityChecks;
  double diskUsagePercent = 0;
  qint64 scanDurationMs = 0;
  std::optional<QDateTime> completedAt;
  PhaseList phases;  // the work phases that completed
  bool stopped = false;
  std::optional<QStringList> riskyExtensions;  // none: the check did not run or failed
  int checksRun = 0;
  std::optional<QList<DriveReading>> drives;  // none: not read

  bool covers(ScanPhase phase) const { return phases.contains(phase); }
  // The larger of the threats and the issues.
  int issueCount() const;
  bool foundNothing() const { return junkSizeBytes < 1 && issueCount() < 1; }
  // The audit phase ran but gave no check: it failed.
  bool auditFailed() const { return covers(ScanPhase::securityAudit) && checksRun == 0; }
  // The completion toast in the catalogue's language.
  QString toastText(const AppLocalizations& l10n) const;

  bool operator==(const SmartScanResult&) const = default;
};

// The stored form: one JSON object with its keys in a fixed order.
QByteArray resultToJson(const SmartScanResult& result);
// None when a value has the wrong type (nothing is logged).
std::optional<SmartScanResult> resultFromJson(const QJsonObject& object);

}  // namespace zt::app::dashboard
