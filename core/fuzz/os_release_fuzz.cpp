// libFuzzer entry for /etc/os-release, a file of shell-style assignments that the
// distribution, or whoever can write /etc, writes.

#include <cstddef>
#include <cstdint>

#include "platform/linux/linux_system_reader.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zt::fuzz::FuzzInput input(data, size);
  for (const char* key : {"NAME", "VERSION_ID", "PRETTY_NAME"}) {
    static_cast<void>(zt::platform::os_release_value(input.text(), key));
  }
  return 0;
}
