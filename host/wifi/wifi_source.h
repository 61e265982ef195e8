#pragma once

#include <QList>
#include <QVariantMap>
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
  // The failure of a tool stopped at its deadline during the last read on this thread, as a
  // result map ("timedOut" naming the tool): then the read failed, it did not find nothing.
  virtual std::optional<QVariantMap> lastTimeout() const { return std::nullopt; }
};

// Reads the two Wi-Fi answers from a source.
QVariantList scanNetworks(WifiSource& source);
QVariant getWifiInfo(WifiSource& source);

}  // namespace zt::host
