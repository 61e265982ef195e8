// The bridge operations of the junk scan and the tool commands.
#include "bridge/scan_tokens.h"
#include "cleaner/tool_command.h"
#include "engines/cleaner_engine.h"
#include "operations/blocking_operation.h"
#include "operations/cleaner_conversions.h"
#include "operations/elapsed.h"
#include "operations/progress_stream.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

cleaner::ToolCommand engine_command(ToolCommandData command) {
  return cleaner::ToolCommand{std::move(command.tool), std::move(command.action),
                              std::move(command.targets), std::move(command.measuredPath),
                              command.expectedBytes};
}

ToolCommandResultData tool_command_result(cleaner::ToolCommandRun run) {
  const auto code = cleaner::tool_failure_code(run.outcome);
  return ToolCommandResultData{std::move(run.command),
                               std::move(run.tool),
                               run.outcome == cleaner::ToolCommandOutcome::Succeeded,
                               code ? std::optional<std::string>(*code) : std::nullopt,
                               run.exitCode,
                               run.reclaimedBytes,
                               std::move(run.detail)};
}

}  // namespace

ScanResultData scan_junk_files(std::vector<std::string> categories, std::uint32_t min_age_hours,
                               bool include_hidden, std::uint32_t downloads_old_days) {
  const ElapsedTimer timer;
  auto found = run_blocking_operation(
      [request = cleaner::JunkScanRequest{std::move(categories), min_age_hours, include_hidden,
                                          downloads_old_days}] {
        return cleaner::run_junk_scan(request);
      },
      cleaner::JunkScanResult{});
  return to_scan_result(std::move(found), timer.millis());
}

void scan_junk_files_reporting(std::vector<std::string> categories, std::uint32_t min_age_hours,
                               bool include_hidden, std::uint32_t downloads_old_days,
                               std::uint64_t cancel_token, std::shared_ptr<ProgressSink> sink) {
  const ElapsedTimer timer;
  auto counted = std::make_shared<cleaner::CountedFiles>();
  run_progress_stream(
      make_streaming_state(std::move(sink), cancel_token, true),
      [request = cleaner::JunkScanRequest{std::move(categories), min_age_hours, include_hidden,
                                          downloads_old_days},
       counted](ProgressStreamState state) {
        return cleaner::run_reported_junk_scan(request, junk_scan_reporting(state, counted));
      },
      cleaner::JunkScanResult{},
      [&timer, counted](cleaner::JunkScanResult found, std::uint64_t lastSent) {
        // The final record repeats the counter of the last progress record sent, and carries
        // every file the scan counted (the last progress record may be up to 100 ms older).
        return JunkScanProgressData{lastSent, "", to_scan_result(std::move(found), timer.millis()),
                                    counted->files, counted->bytes};
      });
}

ToolCommandResultData run_tool_command(ToolCommandData command) {
  const auto tool = command.tool;
  return run_blocking_operation_or(
      [command = engine_command(std::move(command))] {
        return tool_command_result(
            cleaner::run_tool_command(command, cleaner::system_tool_environment()));
      },
      [&tool](const std::string&) {
        return ToolCommandResultData{tool,         tool, false,        std::string("failed"),
                                     std::nullopt, 0,    kTaskPanicked};
      });
}

ToolCommandResultData run_tool_command_cancellable(ToolCommandData command,
                                                   std::uint64_t cancel_token) {
  const auto tool = command.tool;
  return run_blocking_operation_or(
      [command = engine_command(std::move(command)), cancel_token] {
        return tool_command_result(cleaner::run_stoppable_tool_command(
            command, [cancel_token] { return bridge::scan_token_is_cancelled(cancel_token); }));
      },
      [&tool](const std::string&) {
        return ToolCommandResultData{tool,         tool, false,        std::string("failed"),
                                     std::nullopt, 0,    kTaskPanicked};
      });
}

}  // namespace zt::operations
