// libFuzzer entry for nmcli's terse output and the Wi-Fi readings beside it: network names
// and their security flags are whatever the access points nearby broadcast. The first byte
// picks the reader.

#include <cstddef>
#include <cstdint>

#include "support/fuzz_input.h"
#include "support/qt_input.h"
#include "wifi/nmcli_wifi_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace host = zt::host;
  zt::fuzz::FuzzInput input(data, size);
  const QString text = zt::fuzz::utf8(input.text());
  switch (input.take_choice(4)) {
    case 0:
      for (const auto& point : host::parseNmcliWifiList(text)) {
        static_cast<void>(host::securityKindsFromNmcli(point.securityFlags));
        static_cast<void>(host::interfaceSecurityFromNmcli(point.securityFlags));
      }
      break;
    case 1:
      static_cast<void>(host::parseNmcliWifiDevice(text));
      break;
    case 2:
      static_cast<void>(host::noiseFromProcNetWireless(text, QStringLiteral("wlan0")));
      break;
    default:
      static_cast<void>(host::txBitrateFromIwLink(text));
      break;
  }
  return 0;
}
