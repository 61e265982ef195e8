#pragma once

#include <QFuture>
#include <QList>
#include <functional>
#include <optional>

#include "features/cleaner/models/junk_records.h"
#include "features/cleaner/services/cleaner_preferences.h"
#include "features/cleaner/services/junk_core.h"
#include "features/cleaner/services/open_browser_folders.h"
#include "features/cleaner/services/scan_stop.h"
#include "shared/utils/loop_task.h"

namespace zt::app::cleaner {

// An interface-side cache scan (cloud storage, developer tools): the items not changed
// for at least the given number of hours.
using InterfaceCacheScan = std::function<QFuture<QList<JunkFile>>(int minAgeHours)>;

struct CategoryScanOptions {
  std::optional<quint64> cancelToken;
  StopQuestion stopped;  // absent: the scan cannot be stopped from the interface
  std::function<void(const JunkScanProgressData&)> onProgress;
  // A source of the category that could not be read, with the reason; what it holds is missing.
  std::function<void(const QString&)> onFailed;
};

// Scans one junk category: most through the core, cloud storage on the interface side
// only, developer tools on both sides merged. A source whose scan fails gives nothing and is
// reported through `onFailed`.
// What lies in the folders of a running browser is left out with a note, as the Browsers tab
// leaves it alone.
class JunkCategoryScanner {
 public:
  JunkCategoryScanner(JunkCore& core, CleanerPreferences& preferences,
                      InterfaceCacheScan cloudCaches = {}, InterfaceCacheScan devToolCaches = {},
                      OpenBrowserGuard openBrowsers = {});

  QFuture<QList<CategoryResult>> scanCategory(ScanCategory category, int downloadsOldDays,
                                              bool includeHidden, CategoryScanOptions options = {});

  // The members of `files` whose paths lie under none of the paths of `coreFiles`.
  static QList<JunkFile> withoutCovered(const QList<JunkFile>& files,
                                        const QList<JunkFile>& coreFiles);

 private:
  LoopTask<QList<CategoryResult>> scanInZone(ScanCategory category, int downloadsOldDays,
                                             bool includeHidden, CategoryScanOptions options);
  LoopTask<QList<CategoryResult>> scan(ScanCategory category, int downloadsOldDays,
                                       bool includeHidden, CategoryScanOptions options);
  LoopTask<QList<CategoryResult>> scanSources(ScanCategory category, int downloadsOldDays,
                                              bool includeHidden, CategoryScanOptions options);
  LoopTask<QList<CategoryResult>> withoutOpenBrowsers(QList<CategoryResult> results);
  LoopTask<std::optional<ScanResultData>> askCore(ScanCategory category, int downloadsOldDays,
                                                  bool includeHidden,
                                                  const CategoryScanOptions& options);
  static LoopTask<std::optional<QList<JunkFile>>> shielded(
      ScanCategory category, InterfaceCacheScan scan, std::function<void(const QString&)> onFailed);
  static CategoryResult resultOf(ScanCategory category, const QList<JunkFile>& items);

  JunkCore& core_;
  CleanerPreferences& preferences_;
  InterfaceCacheScan cloudCaches_;
  InterfaceCacheScan devToolCaches_;
  OpenBrowserGuard openBrowsers_;
};

}  // namespace zt::app::cleaner
