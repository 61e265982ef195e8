#include "features/cleaner/state/browser_clean_state.h"

#include <algorithm>

namespace zt::app::cleaner {

qint64 BrowserCleanState::totalSize() const {
  qint64 total = 0;
  if (!data) return 0;
  for (const auto& [browser, items] : *data) {
    for (const BrowserDataItem& item : items) total += item.size;
  }
  return total;
}

qint64 BrowserCleanState::selectedSize() const {
  qint64 total = 0;
  if (!data) return 0;
  for (const auto& [browser, items] : *data) {
    for (const BrowserDataItem& item : items) {
      if (selectedItems.contains(item.key())) total += item.size;
    }
  }
  return total;
}

QList<BrowserDataItem> BrowserCleanState::cleanableItems() const {
  QList<BrowserDataItem> cleanable;
  if (!data) return cleanable;
  for (const auto& [browser, items] : *data) {
    if (runningByProcess.contains(browser)) continue;
    for (const BrowserDataItem& item : items) {
      if (!selectedItems.contains(item.key())) continue;
      BrowserDataItem left = item.outside(foldersInUse);
      if (!left.paths.isEmpty()) cleanable << std::move(left);
    }
  }
  return cleanable;
}

int BrowserCleanState::cleanableCount() const { return int(cleanableItems().size()); }

qint64 BrowserCleanState::cleanableSize() const {
  qint64 total = 0;
  for (const BrowserDataItem& item : cleanableItems()) total += item.size;
  return total;
}

QList<BrowserKind> BrowserCleanState::skippedBrowsers() const {
  QList<BrowserKind> skipped;
  if (!data) return skipped;
  for (const auto& [browser, items] : *data) {
    const bool leftOut = std::any_of(items.begin(), items.end(), [&](const BrowserDataItem& item) {
      if (!selectedItems.contains(item.key())) return false;
      return runningByProcess.contains(browser) ||
             item.outside(foldersInUse).paths.size() < item.paths.size();
    });
    if (leftOut) skipped << browser;
  }
  return skipped;
}

}  // namespace zt::app::cleaner
