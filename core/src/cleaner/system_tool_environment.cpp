// The real hooks of the tool-command runner.
#include <sys/stat.h>

#include <algorithm>

#include "cleaner/scan_context.h"
#include "cleaner/service_probes.h"
#include "cleaner/simulator_tools.h"
#include "cleaner/tool_command.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kXcrun = "/usr/bin/xcrun";

bool is_regular_file(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// True for a command line whose program is the Simulator application's executable.
bool is_simulator_app(const std::vector<std::string>& commandLine) {
  if (commandLine.empty()) return false;
  return commandLine.front().ends_with(".app/Contents/MacOS/Simulator");
}

class SystemToolEnvironment final : public ToolCommandEnvironment {
 public:
  SystemToolEnvironment() = default;
  explicit SystemToolEnvironment(std::function<bool()> stopWhen) : stopWhen_(std::move(stopWhen)) {}

  std::optional<fs::path> locate_tool(std::string_view tool) override {
    const auto environment = process_scan_environment();
    if (tool == "xcrun") {
      if (simctl_available(environment.env) && is_regular_file(kXcrun)) return fs::path(kXcrun);
      return std::nullopt;
    }
    return environment.locate_tool(tool);
  }

  bool is_service_running(std::string_view tool) override {
    const auto environment = process_scan_environment();
    if (tool == "docker") {
      const auto docker = environment.locate_tool("docker");
      return docker && docker_engine_ready(*docker, environment.runTool);
    }
    if (tool == "ollama") {
      return ollama_server_reachable(environment.env("OLLAMA_HOST"));
    }
    return true;
  }

  bool is_simulator_open() override {
    const auto processes = process_scan_environment().processes();
    return std::any_of(processes.begin(), processes.end(), is_simulator_app);
  }

  std::optional<fs::path> device_set() override {
    return override_device_set(process_env_reader());
  }

  WatchdogOutcome run(const fs::path& program, const std::vector<std::string>& arguments,
                      std::chrono::milliseconds timeLimit) override {
    return run_stoppable_with_watchdog(program, arguments, timeLimit, stopWhen_);
  }

 private:
  std::function<bool()> stopWhen_;
};

// Gives hooks that know only the three basic questions the real device set and runner.
class CompletedEnvironment final : public ToolCommandEnvironment {
 public:
  explicit CompletedEnvironment(ToolEnvironment& basic) : basic_(basic) {}
  std::optional<fs::path> locate_tool(std::string_view tool) override {
    return basic_.locate_tool(tool);
  }
  bool is_service_running(std::string_view tool) override {
    return basic_.is_service_running(tool);
  }
  bool is_simulator_open() override { return basic_.is_simulator_open(); }
  std::optional<fs::path> device_set() override {
    return override_device_set(process_env_reader());
  }
  WatchdogOutcome run(const fs::path& program, const std::vector<std::string>& arguments,
                      std::chrono::milliseconds timeLimit) override {
    return run_with_watchdog(program, arguments, timeLimit);
  }

 private:
  ToolEnvironment& basic_;
};

}  // namespace

ToolEnvironment& system_tool_environment() {
  static SystemToolEnvironment environment;
  return environment;
}

ToolCommandRun run_stoppable_tool_command(const ToolCommand& command,
                                          std::function<bool()> stopWhen) {
  SystemToolEnvironment environment(std::move(stopWhen));
  return run_tool_command_with(command, environment);
}

ToolCommandRun run_tool_command(const ToolCommand& command, ToolEnvironment& environment) {
  if (auto* full = dynamic_cast<ToolCommandEnvironment*>(&environment)) {
    return run_tool_command_with(command, *full);
  }
  CompletedEnvironment completed(environment);
  return run_tool_command_with(command, completed);
}

}  // namespace zt::cleaner
