// libFuzzer entry for smartctl's JSON report: the drive's firmware fills most of it (model,
// serial, attribute names and raw values). The first byte is the tool's exit code.

#include <cstddef>
#include <cstdint>

#include "monitor/smartctl_report.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::fuzz::FuzzInput input(data, size);
  const int exitCode = static_cast<int>(input.take_choice(256));
  zt::bridge::DiskHealthData disk;
  disk.name = "sda";
  disk.health = "Unknown";
  zt::monitor::apply_smartctl_report(disk, input.text(), exitCode);
  static_cast<void>(zt::monitor::smartctl_unknown_reason(input.text()));
  return 0;
}
