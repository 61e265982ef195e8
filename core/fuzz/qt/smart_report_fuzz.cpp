// libFuzzer entry for smartctl's text report as the drive-health tool reads it: the drive's
// firmware writes most of it. The first byte is the tool's exit code.

#include <cstddef>
#include <cstdint>

#include "features/tools/models/smart_drive.h"
#include "support/fuzz_input.h"
#include "support/qt_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace tools = zt::app::tools;
  zt::fuzz::FuzzInput input(data, size);
  const int exitCode = static_cast<int>(input.take_choice(256));
  tools::SmartDriveInfo drive;
  drive.devicePath = QStringLiteral("/dev/sda");
  static_cast<void>(tools::parseSmartctlOutput(drive, zt::fuzz::utf8(input.text()), exitCode));
  static_cast<void>(tools::parseCapacity(zt::fuzz::utf8(input.text())));
  return 0;
}
