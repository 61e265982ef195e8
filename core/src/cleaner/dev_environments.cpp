#include "cleaner/dev_environments.h"

#include "cleaner/category_scanners.h"
#include "cleaner/project_roots.h"
#include "cleaner/xcode_simulators.h"

namespace zt::cleaner {

ScannerFindings scan_dev_environments(const CategoryScanContext& context) {
  const auto& environment = context.environment;
  if (!environment.home) return {};
  const auto& home = *environment.home;
  // One process table per category scan, read by whichever scanner asks first.
  const std::function<CommandLines()> processes = [&] { return context.processes.get(); };

  ScannerFindings findings;
  findings.items = scan_android_sdk(home, environment.env, processes);

  const ToolchainScanContext toolchains{file_time_now(), user_folders(home), environment.env,
                                        processes,       project_roots(),    environment.platform};
  for (auto& item : scan_toolchains(toolchains)) findings.items.push_back(std::move(item));

  auto docker = scan_docker(context);
  for (auto& item : docker.items) findings.items.push_back(std::move(item));
  findings.notes = std::move(docker.notes);

  for (auto& item : scan_xcode_simulators(home, false, environment, processes)) {
    findings.items.push_back(std::move(item));
  }
  return findings;
}

}  // namespace zt::cleaner
