#pragma once

#include <QList>
#include <QSet>
#include <optional>

#include "features/cleaner/models/browser_data.h"

namespace zt::app::cleaner {

// The Browsers tab: the last scan, the selection and the outcome of the last clean.
struct BrowserCleanState {
  bool isScanning = false;
  bool isCleaning = false;
  std::optional<BrowserScanResult> data;  // none before the first scan that answered
  QSet<QString> selectedItems;            // item keys ("chrome:cache")
  int cleanedCount = 0;
  qint64 cleanedBytes = 0;
  QList<BrowserKind> refusedBrowsers;  // running at clean time, in the order met
  int failedCount = 0;
  bool processCheckFailed = false;  // nothing cleaned: the running browsers were unknown
  QSet<BrowserKind> openBrowsers;   // running at the last scan, for display

  qint64 totalSize() const;
  qint64 selectedSize() const;
};

}  // namespace zt::app::cleaner
