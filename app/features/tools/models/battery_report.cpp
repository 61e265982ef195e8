#include "features/tools/models/battery_report.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "l10n/app_localizations.h"
#include "shared/utils/readings.h"

namespace zt::app::tools {
namespace {

constexpr double kHoursPerMonth = 24 * 30.44;

QRegularExpressionMatch ioregMatch(const QString& text, const QString& key, const QString& tail,
                                   QRegularExpression::PatternOptions options = {}) {
  const QRegularExpression pattern(
      QLatin1Char('"') + QRegularExpression::escape(key) + QLatin1Char('"') + tail, options);
  return pattern.match(text);
}

std::optional<qint64> minutesKept(std::optional<qint64> minutes) {
  if (!minutes || *minutes < 1 || *minutes >= 65535) return std::nullopt;
  return minutes;
}

QString monthStamp(const QDate& date) {
  return QLatin1Char('~') + date.toString(QStringLiteral("yyyy-MM"));
}

double healthOf(qint64 full, qint64 design) {
  return design >= 1 ? static_cast<double>(full) / static_cast<double>(design) * 100.0 : 0.0;
}

// One power supply's folder, read file by file; a missing or unreadable file is absent.
class SupplyFolder {
 public:
  explicit SupplyFolder(QString path) : path_(std::move(path)) {}
  std::optional<QString> text(const char* name) const {
    QFile file(path_ + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString value = QString::fromUtf8(file.readAll()).trimmed();
    if (value.isEmpty()) return std::nullopt;
    return value;
  }
  std::optional<qint64> number(const char* name) const {
    const std::optional<QString> value = text(name);
    bool ok = false;
    const qint64 parsed = value ? value->toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(parsed) : std::nullopt;
  }

 private:
  QString path_;
};

// A capacity in mAh from the charge files (µAh) or, for a battery that counts energy
// (µWh), from the energy files over its design voltage.
std::optional<qint64> milliampHours(const SupplyFolder& supply, const char* charge,
                                    const char* energy) {
  if (const std::optional<qint64> microamps = supply.number(charge)) return *microamps / 1000;
  const std::optional<qint64> microwatts = supply.number(energy);
  std::optional<qint64> microvolts = supply.number("voltage_min_design");
  if (!microvolts || *microvolts <= 0) microvolts = supply.number("voltage_now");
  if (!microwatts || !microvolts || *microvolts <= 0) return std::nullopt;
  return static_cast<qint64>(
      std::llround(static_cast<double>(*microwatts) * 1000.0 / static_cast<double>(*microvolts)));
}

// Whether a mains or USB supply feeds the machine; none when the machine lists none.
std::optional<bool> externalPower(const QString& root) {
  std::optional<bool> connected;
  for (const QString& name : QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    const SupplyFolder supply(root + QLatin1Char('/') + name);
    const QString type = supply.text("type").value_or(QString());
    if (type == QLatin1String("Battery")) continue;
    const std::optional<qint64> online = supply.number("online");
    if (!online) continue;
    connected = connected.value_or(false) || *online == 1;
  }
  return connected;
}

// The rate the battery charges or drains at, in the unit of its own counters per hour:
// (remaining, full, rate) in µAh and µA, or in µWh and µW.
struct Flow {
  qint64 now = 0;
  qint64 full = 0;
  qint64 rate = 0;
};

std::optional<Flow> flowOf(const SupplyFolder& supply) {
  const auto pick = [&](const char* now, const char* full, const char* rate) {
    const std::optional<qint64> a = supply.number(now);
    const std::optional<qint64> b = supply.number(full);
    const std::optional<qint64> c = supply.number(rate);
    return a && b && c && *c != 0 ? std::optional<Flow>(Flow{*a, *b, std::abs(*c)}) : std::nullopt;
  };
  if (std::optional<Flow> charge = pick("charge_now", "charge_full", "current_now")) return charge;
  return pick("energy_now", "energy_full", "power_now");
}

BatteryReportData readSupply(const SupplyFolder& supply, const QString& root,
                             const QDateTime& now) {
  BatteryReportData report;
  report.model = batteryModelInfo({supply.text("manufacturer").value_or(QString()),
                                   supply.text("model_name").value_or(QString())});
  report.designCapacity =
      milliampHours(supply, "charge_full_design", "energy_full_design").value_or(0);
  report.fullChargeCapacity = milliampHours(supply, "charge_full", "energy_full").value_or(0);
  report.healthPercent = healthOf(report.fullChargeCapacity, report.designCapacity);
  // Without a design capacity the battery cannot tell its condition.
  if (report.designCapacity >= 1) report.condition = batteryConditionFor(report.healthPercent);
  report.cycleCount = supply.number("cycle_count").value_or(0);
  report.temperature = static_cast<double>(supply.number("temp").value_or(0)) / 10.0;
  const QString status = supply.text("status").value_or(QString());
  report.isCharging = status == QLatin1String("Charging");
  const bool discharging = status == QLatin1String("Discharging");
  report.externalConnected = externalPower(root);
  report.currentCharge = milliampHours(supply, "charge_now", "energy_now").value_or(0);
  if (const std::optional<qint64> capacity = supply.number("capacity")) {
    report.chargePercent = std::clamp(static_cast<double>(*capacity), 0.0, 100.0);
  } else if (report.fullChargeCapacity >= 1) {
    report.chargePercent = std::clamp(static_cast<double>(report.currentCharge) /
                                          static_cast<double>(report.fullChargeCapacity) * 100.0,
                                      0.0, 100.0);
  }
  const std::optional<qint64> microvolts = supply.number("voltage_now");
  if (microvolts) report.voltage = static_cast<double>(*microvolts) / 1e6;
  std::optional<double> milliamps;
  if (const std::optional<qint64> microamps = supply.number("current_now")) {
    milliamps = static_cast<double>(*microamps) / 1000.0;
  } else if (const std::optional<qint64> microwatts = supply.number("power_now");
             microwatts && microvolts && *microvolts > 0) {
    milliamps = static_cast<double>(*microwatts) / static_cast<double>(*microvolts) * 1000.0;
  }
  // Drivers differ in sign; a draining battery reads negative, as the registry has it.
  if (milliamps) report.amperage = discharging ? -std::abs(*milliamps) : std::abs(*milliamps);
  const auto minutes = [&](const char* seconds) -> std::optional<qint64> {
    if (const std::optional<qint64> value = supply.number(seconds)) return *value / 60;
    return std::nullopt;
  };
  report.minutesToEmpty = minutes("time_to_empty_now");
  report.minutesToFull = minutes("time_to_full_now");
  if (const std::optional<Flow> flow = flowOf(supply)) {
    const double hoursPerUnit = 60.0 / static_cast<double>(flow->rate);
    if (discharging && !report.minutesToEmpty) {
      report.minutesToEmpty = std::llround(static_cast<double>(flow->now) * hoursPerUnit);
    }
    if (report.isCharging && !report.minutesToFull) {
      report.minutesToFull = std::llround(
          static_cast<double>(std::max<qint64>(0, flow->full - flow->now)) * hoursPerUnit);
    }
  }
  report.minutesToEmpty = minutesKept(report.minutesToEmpty);
  report.minutesToFull = minutesKept(report.minutesToFull);
  report.serialNumber = supply.text("serial_number");
  const std::optional<qint64> year = supply.number("manufacture_year");
  const std::optional<qint64> month = supply.number("manufacture_month");
  if (year && month && *month >= 1 && *month <= 12) {
    const QDate made(static_cast<int>(*year), static_cast<int>(*month), 1);
    report.manufactureDate = monthStamp(made);
    const qint64 months =
        (now.date().year() - made.year()) * 12 + (now.date().month() - made.month());
    report.ageMonths = std::max<qint64>(0, months);
  }
  return report;
}

}  // namespace

std::optional<QString> BatteryReportState::errorText(const AppLocalizations& l10n) const {
  if (!error) return std::nullopt;
  const QString argument = errorArg.value_or(QString());
  const QString detail = errorDetail.value_or(QString());
  switch (*error) {
    case BatteryError::unsupported:
      return l10n.toolBattery_errorUnsupported();
    case BatteryError::loadFailed:
      return l10n.toolBattery_errorLoadFailed(detail);
    case BatteryError::commandFailed:
      return l10n.toolBattery_errorCommandFailed(argument, detail);
    case BatteryError::noBattery:
      break;
  }
  return l10n.toolBattery_errorNoBattery(argument);
}

QString batteryModelInfo(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    if (!part.trimmed().isEmpty()) kept.append(part.trimmed());
  }
  return kept.join(QLatin1Char(' '));
}

std::optional<qint64> ioregInt(const QString& text, const QString& key) {
  const QRegularExpressionMatch match = ioregMatch(text, key, QStringLiteral("\\s*=\\s*(\\d+)"));
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const qint64 value = match.captured(1).toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<QString> ioregString(const QString& text, const QString& key) {
  const QRegularExpressionMatch match =
      ioregMatch(text, key, QStringLiteral("\\s*=\\s*\"([^\"]*)\""));
  return match.hasMatch() ? std::optional<QString>(match.captured(1)) : std::nullopt;
}

std::optional<bool> ioregBool(const QString& text, const QString& key) {
  const QRegularExpressionMatch match = ioregMatch(text, key, QStringLiteral("\\s*=\\s*(Yes|No)"),
                                                   QRegularExpression::CaseInsensitiveOption);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toLower() == QLatin1String("yes");
}

bool ioregHasBattery(const QString& text) {
  return !text.isEmpty() && text.contains(QLatin1String("AppleSmartBattery")) &&
         ioregBool(text, QStringLiteral("BatteryInstalled")) != false;
}

std::pair<qint64, double> macChargeFromIoreg(const QString& text, qint64 fullChargeCapacity) {
  const std::optional<qint64> current = ioregInt(text, QStringLiteral("CurrentCapacity"));
  const std::optional<qint64> max = ioregInt(text, QStringLiteral("MaxCapacity"));
  std::optional<qint64> raw = ioregInt(text, QStringLiteral("AppleRawCurrentCapacity"));
  if (!raw) raw = ioregInt(text, QStringLiteral("RemainingCapacity"));
  double percent = 0;
  if (max == 100 && current && *current <= 100) {
    percent = static_cast<double>(*current);
  } else {
    percent = raw && fullChargeCapacity >= 1
                  ? static_cast<double>(*raw) / static_cast<double>(fullChargeCapacity) * 100.0
                  : static_cast<double>(current.value_or(0));
    percent = std::clamp(percent, 0.0, 100.0);
  }
  const qint64 charge =
      raw ? *raw : std::llround(static_cast<double>(fullChargeCapacity) * percent / 100.0);
  return {charge, percent};
}

BatteryReportData parseIoregBattery(const QString& text, const QDateTime& now) {
  const auto number = [&](const char* key) { return ioregInt(text, QLatin1String(key)); };
  const auto string = [&](const char* key) { return ioregString(text, QLatin1String(key)); };
  BatteryReportData report;
  report.model = batteryModelInfo(
      {string("Manufacturer").value_or(QString()), string("DeviceName").value_or(QString())});
  report.designCapacity = number("DesignCapacity").value_or(0);
  std::optional<qint64> full = number("AppleRawMaxCapacity");
  if (!full) full = number("NominalChargeCapacity");
  report.fullChargeCapacity = full.value_or(0);
  report.healthPercent = healthOf(report.fullChargeCapacity, report.designCapacity);
  report.cycleCount = number("CycleCount").value_or(0);
  report.temperature = static_cast<double>(number("Temperature").value_or(0)) / 100.0;
  report.condition = batteryConditionFor(report.healthPercent);
  report.isCharging = ioregBool(text, QStringLiteral("IsCharging")).value_or(false);
  report.externalConnected = ioregBool(text, QStringLiteral("ExternalConnected"));
  std::tie(report.currentCharge, report.chargePercent) =
      macChargeFromIoreg(text, report.fullChargeCapacity);
  if (const std::optional<qint64> hours = number("TotalOperatingTime"); hours && *hours >= 1) {
    report.ageMonths = std::llround(static_cast<double>(*hours) / kHoursPerMonth);
    report.manufactureDate = monthStamp(now.addSecs(-*hours * 3600).date());
  }
  if (const std::optional<qint64> amperage = number("Amperage")) {
    report.amperage = static_cast<double>(*amperage);
  }
  if (const std::optional<qint64> voltage = number("Voltage")) {
    report.voltage = static_cast<double>(*voltage) / 1000.0;
  }
  report.minutesToEmpty = minutesKept(number("AvgTimeToEmpty"));
  report.minutesToFull = minutesKept(number("AvgTimeToFull"));
  report.serialNumber = string("BatterySerialNumber");
  if (!report.serialNumber) report.serialNumber = string("Serial");
  report.designCycleCount = number("DesignCycleCount9C");
  return report;
}

std::optional<BatteryReportData> readPowerSupplyBattery(const QString& root, const QDateTime& now) {
  for (const QString& name : QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    const SupplyFolder supply(root + QLatin1Char('/') + name);
    if (supply.text("type") != QStringLiteral("Battery")) continue;
    // A mouse's or a headset's battery is not the system's.
    if (supply.text("scope") == QStringLiteral("Device")) continue;
    if (supply.number("present") == 0) continue;
    return readSupply(supply, root, now);
  }
  return std::nullopt;
}

}  // namespace zt::app::tools
