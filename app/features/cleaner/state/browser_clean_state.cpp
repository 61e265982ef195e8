#include "features/cleaner/state/browser_clean_state.h"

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

BrowserCleanState::Cleanable BrowserCleanState::cleanable() const {
  Cleanable out;
  if (!data) return out;
  for (const auto& [browser, items] : *data) {
    bool leftOut = false;
    for (const BrowserDataItem& item : items) {
      if (!selectedItems.contains(item.key())) continue;
      if (runningByProcess.contains(browser)) {
        leftOut = true;
        continue;
      }
      BrowserDataItem left = item.outside(foldersInUse);
      leftOut = leftOut || left.paths.size() < item.paths.size();
      if (!left.paths.isEmpty()) out.items << std::move(left);
    }
    if (leftOut) out.skipped << browser;
  }
  return out;
}

int BrowserCleanState::cleanableCount() const { return int(cleanable().items.size()); }

qint64 BrowserCleanState::cleanableSize() const {
  qint64 total = 0;
  for (const BrowserDataItem& item : cleanable().items) total += item.size;
  return total;
}

QList<BrowserKind> BrowserCleanState::skippedBrowsers() const { return cleanable().skipped; }

}  // namespace zt::app::cleaner
