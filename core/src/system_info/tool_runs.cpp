#include "system_info/tool_runs.h"

#include "command/command_runner.h"

namespace zt::system_info {

command::CommandResult run_tool_checked(const std::string& program, std::vector<std::string> args,
                                        std::optional<std::chrono::milliseconds> limit) {
  command::Command command(program, std::move(args));
  command.timeLimit = limit;
  return command::command_runner().run(command);
}

std::optional<command::CommandOutput> run_tool(const std::string& program,
                                               std::vector<std::string> args) {
  auto result = run_tool_checked(program, std::move(args));
  if (!result) return std::nullopt;
  return std::move(result).value();
}

std::optional<std::string> successful_output(const std::string& program,
                                             std::vector<std::string> args) {
  auto output = run_tool(program, std::move(args));
  if (!output || !output->success()) return std::nullopt;
  return std::move(output->stdoutBytes);
}

std::optional<std::string> started_output(const std::string& program,
                                          std::vector<std::string> args) {
  auto output = run_tool(program, std::move(args));
  if (!output) return std::nullopt;
  return std::move(output->stdoutBytes);
}

}  // namespace zt::system_info
