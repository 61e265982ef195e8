#pragma once

#include "cleaner/scan_context.h"
#include "cleaner/scan_progress.h"
#include "engines/cleaner_engine.h"

namespace zt::cleaner {

// The junk scan over an explicit environment: one scanner family per requested category, in
// request order, on the calling thread. With a progress reporter installed on this thread it
// stops before the next category once the scan is stopped or cancelled.
JunkScanResult run_junk_scan_in(const JunkScanRequest& request, const ScanEnvironment& environment);

// The scan with a progress reporter installed around it (removed afterwards, also on unwind).
// `counted`, when given, receives the files the whole scan measured.
JunkScanResult run_reported_junk_scan_in(const JunkScanRequest& request,
                                         const ScanEnvironment& environment,
                                         CancelCheck cancelCheck, ProgressRecordSink sink,
                                         ProgressClock clock = {}, CountedFiles* counted = nullptr);

}  // namespace zt::cleaner
