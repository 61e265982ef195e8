// The bridge operations run_security_audit, scan_malware_heuristics and
// scan_malware_heuristics_cancellable: the configuration audit and the two malware scans.

#include "bridge/scan_tokens.h"
#include "engines/security_engine.h"
#include "operations/blocking_operation.h"
#include "operations/elapsed.h"
#include "operations/request_path.h"
#include "security/heuristics.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::security {

MalwareScanOutcome scan_malware_heuristics(const std::vector<std::string>& paths,
                                           std::uint64_t cancelToken) {
  return run_heuristic_scan(paths, cancelToken, bridge::scan_token_is_cancelled);
}

}  // namespace zt::security

namespace zt::operations {
namespace {

MalwareScanResultData malware_scan(std::vector<std::string> paths, std::uint64_t token) {
  const ElapsedTimer timer;
  auto outcome =
      run_blocking_operation([paths = without_nul_paths(std::move(paths)),
                              token] { return security::scan_malware_heuristics(paths, token); },
                             security::MalwareScanOutcome{});
  const auto duration = timer.millis();
  bridge::forget_scan_token(token);
  return MalwareScanResultData{outcome.filesScanned, std::move(outcome.threats), duration};
}

}  // namespace

SecurityAuditData run_security_audit() {
  return run_blocking_operation([] { return security::run_security_audit(); }, SecurityAuditData{});
}

MalwareScanResultData scan_malware_heuristics(std::vector<std::string> paths) {
  return malware_scan(std::move(paths), 0);
}

MalwareScanResultData scan_malware_heuristics_cancellable(std::vector<std::string> paths,
                                                          std::uint64_t cancel_token) {
  return malware_scan(std::move(paths), cancel_token);
}

}  // namespace zt::operations
