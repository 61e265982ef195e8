#pragma once

// The configuration audit of the Mac: eight checks, each asking one system tool or looking at
// one file, and a weighted score. It only reads.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "command/command.h"
#include "engines/security_engine.h"
#include "zt_bridge/core_records.h"

namespace zt::security {

// What a tool run gave: its output, the runner's error text, or nothing within the deadline.
struct ToolRun {
  enum class Kind { Finished, RunnerError, TimedOut };
  Kind kind = Kind::Finished;
  command::CommandOutput output;
  std::string error;
};

// The information of a file the audit looks at: absent when it cannot be read; the
// modification time (seconds since 1970) absent when the file has none.
struct FileTimes {
  std::optional<std::int64_t> modified;
};

struct AuditSystem {
  std::function<ToolRun(const command::Command&)> runTool;
  std::function<std::optional<FileTimes>(const std::string&)> fileTimes;
  std::int64_t now = 0;  // seconds since 1970
};

// Runs the tool through the command runner in effect with `limit` as its time limit: a tool
// that has not ended by then is ended with everything it started, and reads as timed out.
ToolRun run_tool_with_deadline(command::Command command, std::chrono::milliseconds limit);

// The machine's tools (20-second deadline each), file information and clock.
AuditSystem live_audit_system();

bridge::SecurityAuditData run_security_audit_on(const AuditSystem& system);

// Parsers of the tools' output.
// The number after the first "State = " (0 to 255), or nothing.
std::optional<std::uint8_t> parse_firewall_state(std::string_view output);
// On (true), off (false) or unknown, from the "Remote Login:" line.
std::optional<bool> parse_remote_login(std::string_view output);
// The ports of the LISTEN lines of `netstat -an -p tcp`.
std::set<std::uint16_t> parse_listening_ports(std::string_view output);
// Points earned over the total, as a percentage rounded half away from zero.
std::uint32_t audit_score(const std::vector<bridge::AuditCheckData>& checks);

}  // namespace zt::security
