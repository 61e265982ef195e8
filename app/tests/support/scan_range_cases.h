#pragma once

// What the device scan can take as its range: one table that the settings (what they store
// and import) and the network page (what it scans) are both held to.

namespace zt::test {

struct ScanRangeCase {
  const char* text;
  bool accepted;
};

inline constexpr ScanRangeCase kScanRangeCases[] = {
    {"", true},  // the subnet of the default route
    {"auto", true},
    {"192.168.1.0/24", true},
    {"10.0.0.7", true},
    {"10.0.0.0/8", true},
    {"192.168.1.77/32", true},
    {"0.0.0.0/0", true},
    {"1", false},  // a bare number some address parsers read as 0.0.0.1
    {"fd00::/64", false},
    {"fe80::1", false},
    {"::1", false},
    {"192.168.1.0/33", false},
    {"10.0.0.0/", false},
    {"10.0.0.0/024", false},
    {"192.168.1", false},
    {"192.168.1.", false},
    {"300.1.1.1", false},
    {"0x7f.0.0.1", false},
    {"\u0661\u0669\u0662.168.1.0/24", false},  // digits of another script
    {"AUTO", false},
    {"router.local", false},
    {"-oX /tmp/x", false},
    {"10.0.0.1; rm -rf /", false},
};

}  // namespace zt::test
