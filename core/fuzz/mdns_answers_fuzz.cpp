// libFuzzer entry for the reading of multicast-DNS answers: every datagram a neighbour can
// send reaches this parser, so no input may read outside the buffer, loop or throw.

#include <cstddef>
#include <cstdint>

#include "network/mdns.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static_cast<void>(zt::network::parse_ptr_answers(data, size));
  for (std::size_t start = 0; start < size && start < 32; ++start) {
    static_cast<void>(zt::network::read_dns_name(data, size, start));
  }
  return 0;
}
