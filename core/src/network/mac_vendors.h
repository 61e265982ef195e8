#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zt::network {

struct VendorMatch {
  std::optional<std::string> vendor;
  std::uint8_t deviceType = 0;  // a network device type code
};

// The maker and likely kind of device of a hardware address, from its first three groups
// (two upper-case hexadecimal digits each, ':' or '-' between them).
VendorMatch mac_vendor_lookup(std::string_view mac);

// The first `count` characters (not bytes) of a text.
std::string first_chars(std::string_view text, std::size_t count);

// How many prefixes the table knows.
std::size_t vendor_prefix_count();

}  // namespace zt::network
