#pragma once

#include <QString>
#include <optional>

#include "bridge/records.h"
#include "features/network/models/port_scan_plan.h"

namespace zt::app::network {

// The port scanner: what the user set, the last answer and the last refusal or failure.
struct PortScanState {
  static constexpr int kConcurrency = 100;

  QString target = QStringLiteral("localhost");
  PortScanType scanType = PortScanType::quick;
  QString customPorts;
  int timeoutMs = 5000;
  int concurrency = kConcurrency;
  bool isScanning = false;
  std::optional<PortScanResultData> result;
  std::optional<QString> error;
};

}  // namespace zt::app::network
