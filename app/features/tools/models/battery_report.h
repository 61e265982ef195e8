#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

enum class BatteryError { unsupported, loadFailed, commandFailed, noBattery };

// The battery as the system reports it; capacities in mAh.
struct BatteryReportData {
  QString model;
  qint64 designCapacity = 0;
  qint64 fullChargeCapacity = 0;
  double healthPercent = 0;
  qint64 cycleCount = 0;
  double temperature = 0;  // °C, 0 when not reported
  QString condition;       // empty when the battery cannot tell
  bool isCharging = false;
  std::optional<bool> externalConnected;
  qint64 currentCharge = 0;
  double chargePercent = 0;
  std::optional<QString> manufactureDate;  // "~2021-03"
  std::optional<qint64> ageMonths;
  std::optional<double> amperage;  // mA, negative while discharging
  std::optional<double> voltage;   // V
  std::optional<qint64> minutesToEmpty;
  std::optional<qint64> minutesToFull;
  std::optional<QString> serialNumber;
  std::optional<qint64> designCycleCount;
  bool operator==(const BatteryReportData&) const = default;
};

struct BatteryReportState {
  bool isLoading = false;
  std::optional<BatteryReportData> report;
  std::optional<BatteryError> error;
  std::optional<QString> errorArg;
  std::optional<QString> errorDetail;
  bool operator==(const BatteryReportState&) const = default;

  std::optional<QString> errorText(const AppLocalizations& l10n) const;
};

// The non-empty trimmed parts joined by one space.
QString batteryModelInfo(const QStringList& parts);

// The registry's battery entry ("ioreg -rc AppleSmartBattery"): the first value of a key
// anywhere in the text.
std::optional<qint64> ioregInt(const QString& text, const QString& key);
std::optional<QString> ioregString(const QString& text, const QString& key);
std::optional<bool> ioregBool(const QString& text, const QString& key);
// Whether the registry output describes an installed battery.
bool ioregHasBattery(const QString& text);
// (current charge in mAh, charge percent).
std::pair<qint64, double> macChargeFromIoreg(const QString& text, qint64 fullChargeCapacity);
BatteryReportData parseIoregBattery(const QString& text,
                                    const QDateTime& now = QDateTime::currentDateTime());

// The system's battery under a power-supply folder (/sys/class/power_supply): the first
// supply of type Battery that powers the system and is present; none without one.
std::optional<BatteryReportData> readPowerSupplyBattery(
    const QString& root, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace zt::app::tools
