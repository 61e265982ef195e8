#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "bridge/records.h"

namespace zt::app::network {

// The device scan: the range handed to the core ("auto" unless the settings name one),
// the devices of the last run in the core's order, whether a run has answered, and the last
// failure.
struct NetworkScanState {
  QString range = QStringLiteral("auto");
  bool isScanning = false;
  bool scanned = false;
  QList<NetworkDeviceData> devices;
  std::optional<QString> error;
};

// The error the state keeps when the stored range is not one a scan accepts; the tab
// words it.
inline const QString kInvalidScanRangePrefix = QStringLiteral("Invalid scan range: ");

}  // namespace zt::app::network
