#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/watchdog.h"
#include "engines/cleaner_engine.h"

namespace zt::cleaner {

// One allow-listed action of a tool: its key, the words the program receives, and whether
// it takes one or more targets (otherwise none).
struct ToolAction {
  std::string_view key;
  std::vector<std::string_view> words;
  bool takesTargets = false;
};

// The allow-list rule of one tool: the name it is asked for by, the name shown for it, how
// long one run may take and the actions it may run.
struct ToolRule {
  std::string_view tool;
  std::string_view displayName;
  std::chrono::seconds timeLimit;
  std::vector<ToolAction> actions;
};

// Every tool's rule, and the rule of the tool named exactly so (or nothing).
std::span<const ToolRule> tool_rules();
const ToolRule* tool_rule_for(std::string_view tool);

// 1 to 256 bytes, no leading "-", no control or other white-space character.
bool is_valid_tool_argument(std::string_view text);

// For xcrun: "simctl delete" takes exactly "unavailable"; "simctl runtime delete" exactly one
// canonical UUID. True for every other tool.
bool simctl_arguments_allowed(const ToolCommand& command);

// Standard error when it holds more than white space, else standard output; white space
// collapsed; cut to 400 characters followed by "..." when longer.
std::string tool_failure_detail(const WatchdogOutput& output);

// The tool hooks plus the two the runner needs beyond them: the simulator device set to name
// and the program run itself.
class ToolCommandEnvironment : public ToolEnvironment {
 public:
  virtual std::optional<std::filesystem::path> device_set() = 0;
  virtual WatchdogOutcome run(const std::filesystem::path& program,
                              const std::vector<std::string>& arguments,
                              std::chrono::milliseconds timeLimit) = 0;
};

// Runs one allow-listed command through the given hooks. A target that fails its name check,
// or a measured folder holding a NUL byte, answers bad name before any hook is asked.
ToolCommandRun run_tool_command_with(const ToolCommand& command,
                                     ToolCommandEnvironment& environment);

// The failure code a status carries on the wire, or nothing for success.
std::optional<std::string_view> tool_failure_code(ToolCommandOutcome outcome);

}  // namespace zt::cleaner
