#pragma once

#include <QFuture>
#include <QString>
#include <memory>
#include <optional>

#include "features/monitor/services/system_files.h"
#include "shared/utils/program_runner.h"

namespace zt::app::monitor {

// The battery's electrical figures that the core's reading leaves out.
struct BatteryElectrical {
  std::optional<double> voltage;   // volts
  std::optional<double> amperage;  // milliamperes, signed as reported
  bool operator==(const BatteryElectrical&) const = default;
};

// Reads them once when the monitor page opens; a machine without a battery, or a failed
// read, answers none.
class BatteryReportSource {
 public:
  virtual ~BatteryReportSource() = default;
  virtual QFuture<std::optional<BatteryElectrical>> load() = 0;
};

// macOS: the smart battery's registry entry.
class MacBatteryReportSource : public BatteryReportSource {
 public:
  explicit MacBatteryReportSource(std::shared_ptr<ProgramRunner> runner)
      : runner_(std::move(runner)) {}
  QFuture<std::optional<BatteryElectrical>> load() override;

 private:
  std::shared_ptr<ProgramRunner> runner_;
};

// Linux: voltage_now and current_now of the first battery under /sys/class/power_supply.
class LinuxBatteryReportSource : public BatteryReportSource {
 public:
  explicit LinuxBatteryReportSource(SystemFiles files = SystemFiles()) : files_(std::move(files)) {}
  QFuture<std::optional<BatteryElectrical>> load() override;
  std::optional<BatteryElectrical> readNow() const;

 private:
  SystemFiles files_;
};

class NoBatteryReportSource : public BatteryReportSource {
 public:
  QFuture<std::optional<BatteryElectrical>> load() override;
};

std::unique_ptr<BatteryReportSource> platformBatteryReportSource(
    std::shared_ptr<ProgramRunner> runner);

// The registry entry's "Voltage" (millivolts) and "Amperage" (a signed count that ioreg
// may print as its unsigned 64-bit form); none without a voltage or an amperage.
std::optional<BatteryElectrical> parseSmartBattery(const QString& text);

}  // namespace zt::app::monitor
