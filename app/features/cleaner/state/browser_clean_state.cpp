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

}  // namespace zt::app::cleaner
