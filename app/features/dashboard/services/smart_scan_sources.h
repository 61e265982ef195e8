#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

#include "bridge/records.h"
#include "core/preferences/setting_readers.h"
#include "features/cleaner/models/junk_records.h"
#include "features/dashboard/models/scan_coverage.h"
#include "features/dashboard/models/smart_scan_result.h"
#include "features/dashboard/models/system_metrics.h"

namespace zt::app::dashboard {

// What the cleaner selects by default of a junk result.
struct JunkSelection {
  qint64 bytes = 0;
  qint64 files = 0;
};

// Everything the smart scan reads and hands on, one function each: the system record, the
// settings, the cleaner's category scanner and results, the platform's audit with the
// security page's display of it, the risky-extension and drive-health readers, the
// dashboard metrics and the stored last result. Tests hand in fakes; a function that
// fails throws (or fails its future).
struct SmartScanSources {
  std::function<SystemInfo()> systemInfo;
  std::function<ScanDepth()> depth;
  std::function<bool()> includeHidden;
  std::function<int()> downloadsOldDays;
  std::function<QList<cleaner::ScanCategory>(ScanDepth)> categories = &smartScanCategories;
  std::function<QFuture<QList<cleaner::CategoryResult>>(cleaner::ScanCategory, int, bool)>
      scanCategory;
  // Hands the result to the cleaner, which applies its default selection.
  std::function<JunkSelection(const cleaner::ScanResult&)> handToCleaner;
  std::function<QFuture<SecurityAuditData>()> runAudit;
  std::function<void(const SecurityAuditData&)> showAudit;
  std::function<QFuture<QStringList>()> riskyExtensions;
  std::function<QFuture<QList<DriveReading>>()> readDrives;
  // The dashboard metrics' current sample, when they are running.
  std::function<std::optional<SystemMetrics>()> currentMetrics;
  // The text stored under `smart_scan_last_result`, and its replacement.
  std::function<std::optional<QString>()> loadResult;
  std::function<void(const QByteArray&)> saveResult;
};

}  // namespace zt::app::dashboard
