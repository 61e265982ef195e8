#include "features/dashboard/state/smart_scan_state.h"

namespace zt::app::dashboard {

SmartScanState SmartScanState::completed(SmartScanResult result, double progress) {
  SmartScanState state;
  state.phase = ScanPhase::complete;
  state.progress = progress;
  state.lastResult = std::move(result);
  return state;
}

}  // namespace zt::app::dashboard
