#pragma once

#include <functional>

namespace zt::app::cleaner {

using StopQuestion = std::function<bool()>;

// Opens the scan-stop zone for as long as it lives: code running anywhere in the scan's
// call chain (the interface-side scanners) asks scanStopped() without being handed a
// flag. Junk scans run one at a time on the event loop, so one zone is open at most; a
// nested zone hides the outer one until it closes.
class ScanStopZone {
 public:
  explicit ScanStopZone(StopQuestion stopped);
  ~ScanStopZone();
  ScanStopZone(const ScanStopZone&) = delete;
  ScanStopZone& operator=(const ScanStopZone&) = delete;

 private:
  StopQuestion previous_;
};

// Whether the user has stopped the scan of the open zone; false outside any zone.
bool scanStopped();

// Entries a scanner reads between two returns to the event loop, so the stop button stays live.
inline constexpr int kScanEntriesPerYield = 256;

}  // namespace zt::app::cleaner
