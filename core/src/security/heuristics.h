#pragma once

// The malware heuristics: a signature-free pass over paths, names, permission bits, the first
// bytes of executables, the head of shell scripts and the text of launch items.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engines/security_engine.h"

namespace zt::security {

// Whether the scan with this token was cancelled; asked at every 64th file the walks meet.
using CancelCheck = std::function<bool(std::uint64_t token)>;

// The walk and the five rules. A file reached from two roots (one inside the other, or one
// folder under two names) is examined and counted once. Token 0 is never cancelled.
MalwareScanOutcome run_heuristic_scan(const std::vector<std::string>& paths, std::uint64_t token,
                                      const CancelCheck& isCancelled);

// The first bytes are "#!", or a Mach-O, universal or ELF magic. Only regular files are read.
bool is_executable_content(const std::string& path);

}  // namespace zt::security
