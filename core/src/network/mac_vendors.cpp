#include "network/mac_vendors.h"

#include <unordered_map>

#include "network/network_device_type.h"
#include "system_info/tool_text.h"

namespace zt::network {
namespace {

struct VendorRow {
  std::string_view vendor;
  std::uint8_t type;
  std::string_view prefixes;  // separated by single blanks
};

constexpr std::uint8_t kRouter = kDeviceRouter;
constexpr std::uint8_t kComputer = kDeviceComputer;
constexpr std::uint8_t kPhone = kDevicePhone;
constexpr std::uint8_t kPrinter = kDevicePrinter;
constexpr std::uint8_t kIot = kDeviceIot;

// The makers common in home networks and the kind of device each one usually makes.
constexpr VendorRow kVendorRows[] = {
    {"Apple", kComputer,
     "00:03:93 00:05:02 00:0A:27 00:0A:95 00:0D:93 00:10:FA 00:11:24 00:14:51 00:16:CB "
     "00:17:F2 00:19:E3 00:1B:63 00:1C:B3 00:1D:4F 00:1E:52 00:1E:C2 00:1F:5B 00:1F:F3 "
     "00:21:E9 00:22:41 00:23:12 00:23:32 00:23:6C 00:23:DF 00:24:36 00:25:00 00:25:4B "
     "00:25:BC 00:26:08 00:26:4A 00:26:B0 00:26:BB 00:30:65 00:3E:E1 00:50:E4 00:56:CD "
     "00:61:71 00:88:65 00:A0:40 00:C6:10 00:CD:FE 00:DB:70 00:F4:B9 00:F7:6F"},
    {"Apple", kPhone, "02:00:00"},
    {"Samsung", kPhone,
     "00:07:AB 00:12:47 00:12:FB 00:13:77 00:15:99 00:16:32 00:16:6B 00:16:6C 00:17:C9 "
     "00:17:D5 00:18:AF 00:1A:8A 00:1B:98 00:1C:43 00:1D:25 00:1D:F6 00:1E:E1 00:1E:E2 "
     "00:1F:CC 00:1F:CD 00:21:19 00:21:D1 00:21:D2 00:23:39 00:23:3A 00:23:99 00:23:D6 "
     "00:23:D7 00:24:54 00:24:90 00:24:91 00:25:66 00:25:67 00:26:37 00:26:5D"},
    {"Google", kIot,
     "20:DF:B9 3C:5A:B4 48:D6:D5 54:60:09 6C:AD:F8 94:EB:2C A4:77:33 F4:F5:D8 F4:F5:E8"},
    {"Raspberry Pi", kIot, "28:CD:C1 B8:27:EB D8:3A:DD DC:A6:32 E4:5F:01"},
    {"Intel", kComputer,
     "00:02:B3 00:03:47 00:04:23 00:07:E9 00:0C:F1 00:0E:0C 00:0E:35 00:11:11 00:12:F0 "
     "00:13:02 00:13:20 00:13:CE 00:13:E8 00:15:00 00:15:17"},
    {"TP-Link", kRouter,
     "00:27:19 14:CC:20 14:CF:E2 18:A6:F7 1C:3B:F3 30:B5:C2 50:C7:BF 54:C8:0F 60:32:B1 "
     "64:66:B3 6C:5A:B0 70:4F:57 78:44:76 98:DA:C4 A0:F3:C1 AC:84:C6 B0:4E:26 B0:95:75 "
     "C0:06:C3 C0:25:E9 C0:4A:00 D8:07:B6 D8:47:32 E8:48:B8 E8:DE:27 EC:08:6B F0:A7:31 "
     "F4:F2:6D"},
    {"Netgear", kRouter,
     "00:09:5B 00:0F:B5 00:14:6C 00:18:4D 00:1B:2F 00:1E:2A 00:1F:33 00:22:3F 00:24:B2 "
     "00:26:F2 08:02:8E 08:BD:43 10:0C:6B 10:0D:7F 20:0C:C8 28:80:88 2C:B0:5D 30:46:9A "
     "3C:37:86"},
    {"Linksys", kRouter,
     "00:04:5A 00:06:25 00:0C:41 00:0F:66 00:12:17 00:14:BF 00:16:B6 00:18:39 00:18:F8 "
     "00:1A:70 00:1C:10 00:1D:7E 00:1E:E5 00:21:29 00:22:6B 00:23:69 00:25:9C"},
    {"HP", kPrinter,
     "00:01:E6 00:02:A5 00:04:EA 00:08:02 00:0A:57 00:0B:CD 00:0D:9D 00:0E:7F 00:0F:20 "
     "00:0F:61 00:10:83 00:11:0A 00:11:85 00:12:79 00:13:21 00:14:38 00:14:C2 00:15:60 "
     "00:16:35 00:17:08 00:17:A4 00:18:FE 00:19:BB 00:1A:4B 00:1B:78 00:1C:C4 00:1E:0B "
     "00:1F:29 00:21:5A 00:22:64 00:23:7D 00:24:81 00:25:B3 00:26:55"},
    {"Epson", kPrinter, "00:00:48 00:01:F4 00:26:AB 44:D2:44 64:EB:8C AC:18:26 C8:2E:18 E0:22:04"},
    {"Canon", kPrinter,
     "00:00:85 00:1E:8F 18:0C:AC 1A:0C:AC 2C:9E:FC 40:B0:34 64:13:6C 88:87:17 A0:D3:C1 "
     "C4:AC:59 F4:81:39"},
    {"Sonos", kIot, "00:0E:58 5C:AA:FD 78:28:CA 94:9F:3E B8:E9:37 C4:38:FF"},
    {"Amazon", kIot,
     "00:71:47 0C:47:C9 10:CE:A9 14:91:82 18:74:2E 34:D2:70 38:F7:3D 40:A2:DB 44:65:0D "
     "4C:EF:C0 50:DC:E7 68:37:E9 68:54:FD 6C:56:97 74:75:48 74:C2:46 84:D6:D0 A0:02:DC "
     "AC:63:BE B0:FC:0D C8:DB:26 CC:F7:35 F0:27:2D F0:D2:F1 FC:65:DE"},
    {"Cisco", kRouter,
     "00:00:0C 00:01:42 00:01:43 00:01:63 00:01:64 00:01:96 00:01:97 00:01:C7 00:01:C9 "
     "00:02:16 00:02:17 00:02:3D 00:02:4A 00:02:4B 00:02:7D 00:02:7E 00:02:B9 00:02:BA "
     "00:02:FC 00:02:FD 00:03:31 00:03:32 00:03:6B 00:03:6C 00:03:9F 00:03:A0 00:03:E3 "
     "00:03:E4 00:03:FD 00:03:FE"},
    {"ASUS", kRouter,
     "00:0C:6E 00:0E:A6 00:11:2F 00:13:D4 00:15:F2 00:17:31 00:18:F3 00:1A:92 00:1B:FC "
     "00:1D:60 00:1E:8C 00:1F:C6 00:22:15 00:23:54 00:24:8C 00:25:22 00:26:18 04:92:26 "
     "08:60:6E 10:BF:48"},
};

const std::unordered_map<std::string_view, const VendorRow*>& vendor_index() {
  static const auto index = [] {
    std::unordered_map<std::string_view, const VendorRow*> map;
    for (const auto& row : kVendorRows) {
      for (std::size_t at = 0; at < row.prefixes.size(); at += 9) {
        map.emplace(row.prefixes.substr(at, 8), &row);
      }
    }
    return map;
  }();
  return index;
}

}  // namespace

std::string first_chars(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}

VendorMatch mac_vendor_lookup(std::string_view mac) {
  auto upper = system_info::to_upper_ascii(mac);
  for (auto& c : upper) {
    if (c == '-') c = ':';
  }
  const auto prefix = first_chars(upper, 8);
  if (prefix.size() != 8) return {};
  const auto& index = vendor_index();
  const auto found = index.find(prefix);
  if (found == index.end()) return {};
  return {std::string(found->second->vendor), found->second->type};
}

std::size_t vendor_prefix_count() { return vendor_index().size(); }

}  // namespace zt::network
