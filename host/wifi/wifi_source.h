#pragma once

#include <QList>
#include <optional>

#include "wifi/wifi_records.h"

namespace zt::host {

// The wireless interface of the machine. Called on background threads.
class WifiSource {
 public:
  virtual ~WifiSource() = default;
  // The default Wi-Fi interface; none when the machine has none.
  virtual std::optional<WifiInterfaceRecord> defaultInterface() = 0;
  // A full scan; none when the scan failed.
  virtual std::optional<QList<WifiNetworkRecord>> scan() = 0;
  // The program the source reads with, when it is not installed: then nothing can be read
  // and the channel says so instead of answering "no connection".
  virtual std::optional<QString> missingTool() const { return std::nullopt; }
};

// Reads the two Wi-Fi answers from a source.
QVariantList scanNetworks(WifiSource& source);
QVariant getWifiInfo(WifiSource& source);

}  // namespace zt::host
