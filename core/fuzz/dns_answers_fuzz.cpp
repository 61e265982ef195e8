// libFuzzer entry for what dig and nslookup print: the answers come from whichever server
// the network hands out, names and record data included. The first byte picks the form.

#include <cstddef>
#include <cstdint>
#include <string>

#include "network/dns.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace network = zt::network;
  zt::fuzz::FuzzInput input(data, size);
  static const std::string kTypes[] = {"A", "AAAA", "MX", "TXT", "CNAME", "NS"};
  const std::string& type = kTypes[input.take_choice(std::size(kTypes))];
  switch (input.take_choice(3)) {
    case 0:
      static_cast<void>(network::parse_dig_answers(input.text()));
      break;
    case 1:
      static_cast<void>(network::parse_dig_short(input.text(), "example.org", type));
      break;
    default:
      static_cast<void>(network::parse_nslookup_addresses(input.text(), "example.org", type));
      break;
  }
  static_cast<void>(network::parse_ip_text(input.text()));
  return 0;
}
