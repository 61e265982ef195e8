#include "system_info/tool_runs.h"

#include "command/command_runner.h"

namespace zt::probes {

std::optional<core::CommandOutput> run_tool(const std::string& program,
                                            std::vector<std::string> args) {
  auto result = core::command_runner().run(core::Command(program, std::move(args)));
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

}  // namespace zt::probes
