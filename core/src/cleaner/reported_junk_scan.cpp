// The reported junk scan over the process's scan-token registry.
#include "bridge/scan_tokens.h"
#include "cleaner/junk_scan.h"

namespace zt::cleaner {

JunkScanResult run_reported_junk_scan(const JunkScanRequest& request, ScanReporting reporting) {
  const auto token = reporting.cancelToken;
  return run_reported_junk_scan_in(
      request, process_scan_environment(),
      [token] { return bridge::scan_token_is_cancelled(token); }, std::move(reporting.sendProgress),
      {}, reporting.counted.get());
}

}  // namespace zt::cleaner
