#include "features/monitor/services/battery_report_source.h"

#include <QRegularExpression>

#include "core/shell/services/tarvo_platform.h"
#include "shared/utils/loop_task.h"

namespace zt::app::monitor {
namespace {

LoopTask<std::optional<BatteryElectrical>> parseEntry(QFuture<std::optional<QString>> entry) {
  const std::optional<QString> text = co_await awaitFuture(entry);
  if (!text) co_return std::nullopt;
  co_return parseSmartBattery(*text);
}

}  // namespace

std::optional<BatteryElectrical> parseSmartBattery(const QString& text) {
  static const QRegularExpression voltagePattern(QStringLiteral("\"Voltage\"\\s*=\\s*(\\d+)"));
  static const QRegularExpression amperagePattern(QStringLiteral("\"Amperage\"\\s*=\\s*(-?\\d+)"));
  BatteryElectrical figures;
  const QRegularExpressionMatch voltage = voltagePattern.match(text);
  if (voltage.hasMatch()) figures.voltage = voltage.captured(1).toDouble() / 1000.0;
  const QRegularExpressionMatch amperage = amperagePattern.match(text);
  if (amperage.hasMatch()) {
    bool ok = false;
    const qint64 signedValue = amperage.captured(1).toLongLong(&ok);
    if (ok) {
      figures.amperage = static_cast<double>(signedValue);
    } else {
      const quint64 unsignedValue = amperage.captured(1).toULongLong(&ok);
      if (ok) figures.amperage = static_cast<double>(static_cast<qint64>(unsignedValue));
    }
  }
  if (!figures.voltage && !figures.amperage) return std::nullopt;
  return figures;
}

QFuture<std::optional<BatteryElectrical>> MacBatteryReportSource::load() {
  auto entry = runner_->run(QStringLiteral("ioreg"),
                            {QStringLiteral("-rn"), QStringLiteral("AppleSmartBattery")});
  return parseEntry(entry).future();
}

QFuture<std::optional<BatteryElectrical>> LinuxBatteryReportSource::load() {
  return readyFuture(readNow());
}

std::optional<BatteryElectrical> LinuxBatteryReportSource::readNow() const {
  for (const QString& name : files_.entries(kPowerSupplyFolder)) {
    const QString folder = kPowerSupplyFolder + QLatin1Char('/') + name + QLatin1Char('/');
    if (files_.value(folder + QStringLiteral("type")) != QStringLiteral("Battery")) continue;
    // A mouse's or a headset's battery is not the system's.
    if (files_.value(folder + QStringLiteral("scope")) == QStringLiteral("Device")) continue;
    BatteryElectrical figures;
    if (const auto microvolts = files_.number(folder + QStringLiteral("voltage_now"))) {
      figures.voltage = static_cast<double>(*microvolts) / 1e6;
    }
    if (const auto microamps = files_.number(folder + QStringLiteral("current_now"))) {
      figures.amperage = static_cast<double>(*microamps) / 1000.0;
    }
    if (figures.voltage || figures.amperage) return figures;
  }
  return std::nullopt;
}

QFuture<std::optional<BatteryElectrical>> NoBatteryReportSource::load() {
  return readyFuture(std::optional<BatteryElectrical>{});
}

std::unique_ptr<BatteryReportSource> platformBatteryReportSource(
    std::shared_ptr<ProgramRunner> runner) {
  switch (currentPlatform()) {
    case TarvoPlatform::macOS:
      return std::make_unique<MacBatteryReportSource>(std::move(runner));
    case TarvoPlatform::linux:
      return std::make_unique<LinuxBatteryReportSource>();
    case TarvoPlatform::windows:
      break;
  }
  return std::make_unique<NoBatteryReportSource>();
}

}  // namespace zt::app::monitor
