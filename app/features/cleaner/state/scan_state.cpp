#include "features/cleaner/state/scan_state.h"

namespace zt::app::cleaner {

qint64 ScanState::foundFiles() const {
  qint64 files = 0;
  for (const FoundRecord& record : found) files += record.files;
  return files;
}

qint64 ScanState::foundBytes() const {
  qint64 bytes = 0;
  for (const FoundRecord& record : found) bytes += record.bytes;
  return bytes;
}

ScanState ScanState::initial() {
  ScanState state;
  state.enabledCategories = initialEnabledCategories();
  return state;
}

}  // namespace zt::app::cleaner
