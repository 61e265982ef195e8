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
  // What was in use at the last scan: browsers by their process (all their data stays) and
  // the folders whose profile lock a running browser held.
  QSet<BrowserKind> runningByProcess;
  QStringList foldersInUse;

  qint64 totalSize() const;
  qint64 selectedSize() const;
  // The selected items as a clean would take them, as the last scan saw the browsers: without
  // the data of running browsers. An item with nothing left is not counted.
  int cleanableCount() const;
  qint64 cleanableSize() const;
  // The browsers, in the order of the data, of which a selected item is left out in whole or
  // in part because the browser was open at the last scan.
  QList<BrowserKind> skippedBrowsers() const;

 private:
  // What a clean takes, and the browsers it leaves something of, in one pass.
  struct Cleanable {
    QList<BrowserDataItem> items;
    QList<BrowserKind> skipped;
  };
  Cleanable cleanable() const;
};

}  // namespace zt::app::cleaner
