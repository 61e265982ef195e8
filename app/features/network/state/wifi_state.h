#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "bridge/records.h"
#include "core/native/native_result.h"

namespace zt::app::network {

// The Wi-Fi tab's state for the whole run: the current connection (none when there is none
// or it is unknown), the last scan, the last failure, and the program the host needs to
// read Wi-Fi at all when it is not installed.
struct WifiState {
  std::optional<WifiInfoData> currentInfo;
  QList<WifiNetworkData> nearbyNetworks;
  bool isLoadingInfo = false;
  bool isScanning = false;
  std::optional<QString> error;
  std::optional<QString> missingTool;
  // The host's tool was stopped at its deadline: the read failed, naming it.
  std::optional<native::NativeResult> toolFailure = std::nullopt;
};

}  // namespace zt::app::network
