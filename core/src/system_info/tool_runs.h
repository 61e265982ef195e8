#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command/command.h"

// Running a system tool through the command runner in effect.
namespace zt::system_info {

// The tool's run, or why it could not be started (Kind::NotFound: no such program is
// installed; nothing was started). Without a `limit` the run has the runner's default one.
command::CommandResult run_tool_checked(
    const std::string& program, std::vector<std::string> args,
    std::optional<std::chrono::milliseconds> limit = std::nullopt);

// The tool's output when it could be started, whatever its exit status.
std::optional<command::CommandOutput> run_tool(const std::string& program,
                                               std::vector<std::string> args);

// The tool's standard output when it started and exited with status 0.
std::optional<std::string> successful_output(const std::string& program,
                                             std::vector<std::string> args);

// The standard output when the tool started (exit status not examined), else nothing.
std::optional<std::string> started_output(const std::string& program,
                                          std::vector<std::string> args);

}  // namespace zt::system_info
