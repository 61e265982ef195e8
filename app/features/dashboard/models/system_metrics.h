#pragma once

#include <QString>
#include <optional>

#include "bridge/records.h"

namespace zt::app::dashboard {

// One sample of the dashboard's light-weight picture of the machine.
struct SystemMetrics {
  // None when the detailed metrics could not be read: the figure is unknown.
  std::optional<double> cpuPercent;
  qint64 memoryUsed = 0;
  qint64 memoryTotal = 0;
  qint64 diskUsed = 0;
  qint64 diskTotal = 0;
  qint64 diskAvailable = 0;  // to unprivileged users; the administrator's reserve is not
  std::optional<double> batteryPercent;  // none without a battery or a reading
  std::optional<bool> charging;          // none with the battery figure

  // Disk used in percent, as df gives it; none while the disk's size is unknown.
  std::optional<double> diskPercentUsed() const;
  bool operator==(const SystemMetrics&) const = default;
};

// Memory and disk figures of the system record; the CPU and battery come separately.
SystemMetrics metricsOf(const SystemInfo& info);

// The host as the dashboard describes it, read once per run; the sizes are worded when shown,
// in the language then in force.
struct SystemInfoDisplay {
  QString hostName;
  QString osLabel;  // system name and version
  QString chip;
  int cpuCores = 0;
  int gpuCores = 0;
  qint64 memoryTotal = 0;  // bytes; 0 when unknown
  qint64 diskTotal = 0;    // bytes; 0 when unknown
  bool operator==(const SystemInfoDisplay&) const = default;
};

SystemInfoDisplay systemInfoDisplayOf(const SystemInfo& info);

}  // namespace zt::app::dashboard
