// libFuzzer entry for the socket listings of lsof and ss: process names and peers' addresses
// in them are chosen by other users and remote hosts. The first byte picks the tool.

#include <cstddef>
#include <cstdint>

#include "network/connections.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::fuzz::FuzzInput input(data, size);
  if (input.take_choice(2) == 0) {
    static_cast<void>(zt::network::parse_lsof_connections(input.text()));
  } else {
    static_cast<void>(zt::network::parse_ss_connections(input.text()));
  }
  return 0;
}
