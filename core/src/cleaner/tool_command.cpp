#include "cleaner/tool_command.h"

#include <algorithm>

#include "cleaner/folder_size.h"
#include "cleaner/reclaimed_space.h"
#include "cleaner/simulator_tools.h"
#include "cleaner/text_helpers.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace {

using namespace std::chrono_literals;

const std::vector<ToolRule> kToolRules{
    {"ollama", "Ollama", 120s, {{"rm", {"rm"}, true}}},
    {"docker",
     "Docker",
     300s,
     {{"container rm", {"container", "rm"}, true},
      {"image rm", {"image", "rm"}, true},
      {"volume rm", {"volume", "rm"}, true},
      {"builder prune", {"builder", "prune", "--force"}, false}}},
    {"rustup", "rustup", 300s, {{"toolchain uninstall", {"toolchain", "uninstall"}, true}}},
    {"go", "Go", 300s, {{"clean -modcache", {"clean", "-modcache"}, false}}},
    {"xcrun",
     "Xcode",
     300s,
     {{"simctl delete", {"simctl", "delete"}, true},
      {"simctl runtime delete", {"simctl", "runtime", "delete"}, true}}},
};

constexpr std::size_t kDetailLimit = 400;
constexpr std::size_t kArgumentLimit = 256;

std::string join_words(std::initializer_list<std::span<const std::string>> groups) {
  std::string text;
  for (const auto group : groups) {
    for (const auto& word : group) {
      if (!text.empty()) text += ' ';
      text += word;
    }
  }
  return text;
}

bool is_refused_code_point(char32_t c) {
  return c <= 0x20 || (c >= 0x7F && c <= 0x9F) || is_unicode_white_space(c);
}

ToolCommandRun answer(std::string command, std::string tool, ToolCommandOutcome outcome) {
  ToolCommandRun run;
  run.command = std::move(command);
  run.tool = std::move(tool);
  run.outcome = outcome;
  return run;
}

ToolCommandOutcome outcome_of(const WatchdogOutcome& outcome, std::string& detail,
                              std::optional<std::int32_t>& exitCode) {
  if (std::holds_alternative<WatchdogNotFound>(outcome)) return ToolCommandOutcome::ToolMissing;
  if (std::holds_alternative<WatchdogTimedOut>(outcome)) return ToolCommandOutcome::TimedOut;
  if (std::holds_alternative<WatchdogStopped>(outcome)) {
    detail = "stopped";
    return ToolCommandOutcome::Stopped;
  }
  if (const auto* error = std::get_if<WatchdogError>(&outcome)) {
    detail = error->text;
    return ToolCommandOutcome::Failed;
  }
  const auto& output = std::get<WatchdogOutput>(outcome);
  if (output.endedByItself) exitCode = output.exitCode;
  if (output.succeeded()) return ToolCommandOutcome::Succeeded;
  detail = tool_failure_detail(output);
  return ToolCommandOutcome::Failed;
}

std::uint64_t folder_bytes(const std::optional<std::string>& folder) {
  return folder ? folder_size_and_newest(std::filesystem::path(*folder)).bytes : 0;
}

}  // namespace

std::span<const ToolRule> tool_rules() { return kToolRules; }

const ToolRule* tool_rule_for(std::string_view tool) {
  const auto found = std::find_if(kToolRules.begin(), kToolRules.end(),
                                  [&](const ToolRule& entry) { return entry.tool == tool; });
  return found == kToolRules.end() ? nullptr : &*found;
}

bool is_valid_tool_argument(std::string_view text) {
  if (text.empty() || text.size() > kArgumentLimit || text.front() == '-') {
    return false;
  }
  const auto points = decode_utf8(text);
  return std::none_of(points.begin(), points.end(), is_refused_code_point);
}

bool simctl_arguments_allowed(const ToolCommand& command) {
  if (command.tool != "xcrun") return true;
  if (command.targets.size() != 1) return false;
  if (command.action == "simctl delete") return command.targets.front() == "unavailable";
  if (command.action == "simctl runtime delete") return is_uuid_text(command.targets.front());
  return false;
}

std::string tool_failure_detail(const WatchdogOutput& output) {
  const bool useError = !trim_unicode_space(output.stderrBytes).empty();
  const auto text = helpers::lossy_utf8(useError ? output.stderrBytes : output.stdoutBytes);
  std::u32string collapsed;
  bool pendingSpace = false;
  for (const char32_t c : decode_utf8(text)) {
    if (is_unicode_white_space(c)) {
      pendingSpace = !collapsed.empty();
      continue;
    }
    if (pendingSpace) collapsed.push_back(U' ');
    pendingSpace = false;
    collapsed.push_back(c);
  }
  if (collapsed.size() > kDetailLimit) {
    return encode_utf8(std::u32string_view(collapsed).substr(0, kDetailLimit)) + "...";
  }
  return encode_utf8(collapsed);
}

std::optional<std::string_view> tool_failure_code(ToolCommandOutcome outcome) {
  switch (outcome) {
    case ToolCommandOutcome::NotAllowed:
      return "notAllowed";
    case ToolCommandOutcome::BadName:
      return "badName";
    case ToolCommandOutcome::ToolMissing:
      return "toolMissing";
    case ToolCommandOutcome::ToolNotRunning:
      return "toolNotRunning";
    case ToolCommandOutcome::TimedOut:
      return "timedOut";
    case ToolCommandOutcome::Stopped:
      return "stopped";
    case ToolCommandOutcome::Failed:
      return "failed";
    case ToolCommandOutcome::SimulatorOpen:
      return "simulatorOpen";
    case ToolCommandOutcome::Succeeded:
      return std::nullopt;
  }
  return "failed";
}

ToolCommandRun run_tool_command_with(const ToolCommand& command,
                                     ToolCommandEnvironment& environment) {
  const std::string received[] = {command.tool, command.action};
  const auto* toolEntry = tool_rule_for(command.tool);
  const ToolAction* action = nullptr;
  if (toolEntry != nullptr) {
    for (const auto& candidate : toolEntry->actions) {
      if (candidate.key == command.action) action = &candidate;
    }
  }
  if (action == nullptr) {
    return answer(join_words({received, command.targets}), command.tool,
                  ToolCommandOutcome::NotAllowed);
  }
  std::vector<std::string> argv(action->words.begin(), action->words.end());
  argv.insert(argv.end(), command.targets.begin(), command.targets.end());
  const std::string tool[] = {command.tool};
  auto run = answer(join_words({tool, argv}), std::string(toolEntry->displayName),
                    ToolCommandOutcome::BadName);

  const bool countOk = action->takesTargets ? !command.targets.empty() : command.targets.empty();
  // A measured folder holding a NUL byte names no folder: it would be measured by the part
  // before the NUL.
  const bool measurable = !command.measuredPath || !helpers::holds_nul_byte(*command.measuredPath);
  if (!countOk || !measurable ||
      !std::all_of(command.targets.begin(), command.targets.end(),
                   [](const std::string& t) { return is_valid_tool_argument(t); }) ||
      !simctl_arguments_allowed(command)) {
    return run;
  }
  const auto program = environment.locate_tool(toolEntry->tool);
  if (!program) {
    run.outcome = ToolCommandOutcome::ToolMissing;
    return run;
  }
  if (!environment.is_service_running(toolEntry->tool)) {
    run.outcome = ToolCommandOutcome::ToolNotRunning;
    return run;
  }
  const bool isXcrun = toolEntry->tool == "xcrun";
  if (isXcrun && environment.is_simulator_open()) {
    run.outcome = ToolCommandOutcome::SimulatorOpen;
    return run;
  }
  const auto before = folder_bytes(command.measuredPath);
  if (isXcrun) {
    if (const auto set = environment.device_set()) {
      argv.insert(argv.begin() + 1, {"--set", set->native()});
    }
  }
  const auto outcome = environment.run(*program, argv, toolEntry->timeLimit);
  run.outcome = outcome_of(outcome, run.detail, run.exitCode);
  if (command.measuredPath) {
    const auto after = folder_bytes(command.measuredPath);
    run.reclaimedBytes = after <= before ? before - after : 0;
  } else if (run.outcome == ToolCommandOutcome::Succeeded) {
    const auto& output = std::get<WatchdogOutput>(outcome);
    run.reclaimedBytes = parse_reclaimed_space(output.stdoutBytes).value_or(command.expectedBytes);
  }
  return run;
}

}  // namespace zt::cleaner
