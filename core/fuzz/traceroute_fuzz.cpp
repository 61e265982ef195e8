// libFuzzer entry for traceroute's output: every hop's name and address is whatever the
// routers on the way answer.

#include <cstddef>
#include <cstdint>

#include "network/traceroute.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zt::fuzz::FuzzInput input(data, size);
  static_cast<void>(zt::network::parse_traceroute(input.text()));
  return 0;
}
