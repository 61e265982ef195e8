#include "features/tools/models/smart_drive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

// Smartctl's exit status bits: 3 says the disk is failing.
constexpr int kDiskFailing = 1 << 3;

struct ReportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::optional<QString> textMember(const QJsonObject& entry, const char* key) {
  const QJsonValue value = entry.value(QLatin1String(key));
  if (value.isUndefined()) return std::nullopt;
  if (!value.isString()) throw ReportError(std::string("\"") + key + "\" is not a text");
  return value.toString();
}

QString firstOf(const QJsonObject& entry, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (std::optional<QString> value = textMember(entry, key)) return *value;
  }
  return {};
}

SmartDriveInfo reportDrive(const QJsonObject& entry, bool nvme) {
  SmartDriveInfo drive;
  drive.model = nvme ? firstOf(entry, {"_name", "device_model"}) : firstOf(entry, {"_name"});
  drive.serial =
      nvme ? firstOf(entry, {"device_serial", "serial_number"}) : firstOf(entry, {"device_serial"});
  drive.firmware =
      nvme ? firstOf(entry, {"device_revision", "firmware"}) : firstOf(entry, {"device_revision"});
  drive.interfaceName = nvme ? QStringLiteral("NVMe") : QStringLiteral("SATA");
  drive.capacityBytes = parseCapacity(firstOf(entry, {"size"}));
  const std::optional<QString> bsdName = textMember(entry, "bsd_name");
  drive.devicePath = QStringLiteral("/dev/") + bsdName.value_or(QStringLiteral("disk0"));
  return drive;
}

// The first value of a controller property, in the listing's plain form ("Temperature" =
// 38) or its property-list form (<key>Temperature</key><integer>38</integer>).
std::optional<int> registryValue(const QString& listing, const char* property) {
  const QString name = QRegularExpression::escape(QLatin1String(property));
  const QRegularExpression pattern(QLatin1Char('"') + name +
                                   QStringLiteral("\"\\s*=\\s*(\\d+)|<key>") + name +
                                   QStringLiteral("</key>\\s*<integer>(\\d+)</integer>"));
  const QRegularExpressionMatch match = pattern.match(listing);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const QString digits = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
  const int value = digits.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

int integerOr0(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? value : 0;
}

SmartAttributeStatus tableStatus(int current, int threshold) {
  if (threshold <= 0) return SmartAttributeStatus::ok;
  if (current <= threshold) return SmartAttributeStatus::critical;
  if (current <= std::lround(threshold * 1.1)) return SmartAttributeStatus::warning;
  return SmartAttributeStatus::ok;
}

QString lsblkText(const QJsonObject& entry, const char* key) {
  return entry.value(QLatin1String(key)).toString().trimmed();
}

QString lsblkInterface(const QString& transport, const QString& name) {
  if (transport == QLatin1String("nvme") || name.startsWith(QLatin1String("nvme"))) {
    return QStringLiteral("NVMe");
  }
  if (transport == QLatin1String("sata") || transport == QLatin1String("ata")) {
    return QStringLiteral("SATA");
  }
  return transport.toUpper();
}

}  // namespace

std::optional<SmartDriveInfo> SmartState::selectedDrive() const {
  if (selectedDriveIndex < 0 || selectedDriveIndex >= drives.size()) return std::nullopt;
  return drives.at(selectedDriveIndex);
}

std::optional<QString> SmartState::errorText(const AppLocalizations& l10n) const {
  if (!error) return std::nullopt;
  const QString detail = errorDetail.value_or(QString());
  switch (*error) {
    case SmartError::unsupported:
      return l10n.toolSmart_errorUnsupported();
    case SmartError::scanFailed:
      return l10n.toolSmart_errorScanFailed(detail);
    case SmartError::noDrivesMac:
      return l10n.toolSmart_errorNoDrivesMac();
    case SmartError::queryFailed:
      return l10n.toolSmart_errorQueryFailed(detail);
    case SmartError::noInfo:
      return l10n.toolSmart_errorNoInfo();
    case SmartError::parseFailed:
      return l10n.toolSmart_errorParseFailed();
    case SmartError::noDrives:
      return l10n.toolSmart_errorNoDrives();
    case SmartError::lsblkFailed:
      return l10n.toolSmart_errorLsblkFailed(detail);
    case SmartError::lsblkParse:
      return l10n.toolSmart_errorLsblkParse();
    case SmartError::enumerateFailed:
      return l10n.toolSmart_errorEnumerateFailed(detail);
    case SmartError::noDrivesLinux:
      break;
  }
  return l10n.toolSmart_errorNoDrivesLinux();
}

qint64 parseCapacity(const QString& text) {
  if (text.isEmpty()) return 0;
  static const QRegularExpression bytes(QStringLiteral("(\\d[\\d,]*)\\s*bytes"));
  const QRegularExpressionMatch exact = bytes.match(text);
  if (exact.hasMatch()) {
    bool ok = false;
    const qint64 value = exact.captured(1).remove(QLatin1Char(',')).toLongLong(&ok);
    return ok ? value : 0;
  }
  static const QRegularExpression sized(QStringLiteral("(\\d+\\.?\\d*)\\s*(TB|GB|MB)"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = sized.match(text);
  if (!match.hasMatch()) return 0;
  double value = match.captured(1).toDouble();
  const QString unit = match.captured(2).toUpper();
  const int steps = unit == QLatin1String("TB") ? 4 : unit == QLatin1String("GB") ? 3 : 2;
  for (int step = 0; step < steps; ++step) value *= 1000;
  return std::llround(value);
}

SmartDriveInfo parseNvmeDrive(const QJsonObject& entry) { return reportDrive(entry, true); }

SmartDriveInfo parseSataDrive(const QJsonObject& entry) { return reportDrive(entry, false); }

void enrichWithIoreg(QList<SmartDriveInfo>& drives, const QString& listing) {
  const std::optional<int> temperature = registryValue(listing, "Temperature");
  const std::optional<int> used = registryValue(listing, "Percentage Used");
  const std::optional<int> spare = registryValue(listing, "Available Spare");
  for (SmartDriveInfo& drive : drives) {
    if (drive.interfaceName != QLatin1String("NVMe")) continue;
    if (temperature) drive.temperatureCelsius = *temperature;
    if (used) {
      const SmartAttributeStatus status = *used > 90   ? SmartAttributeStatus::critical
                                          : *used > 70 ? SmartAttributeStatus::warning
                                                       : SmartAttributeStatus::ok;
      drive.attributes.append({1, QStringLiteral("Percentage Used"), 100 - *used, 100 - *used, 10,
                               QString::number(*used) + QLatin1Char('%'), status});
      if (*used > 90) {
        drive.health = SmartHealth::critical;
      } else if (*used > 70 && drive.health == SmartHealth::healthy) {
        drive.health = SmartHealth::warning;
      }
    }
    if (spare) {
      const SmartAttributeStatus status = *spare >= 30   ? SmartAttributeStatus::ok
                                          : *spare >= 10 ? SmartAttributeStatus::warning
                                                         : SmartAttributeStatus::critical;
      drive.attributes.append({2, QStringLiteral("Available Spare"), *spare, *spare, 10,
                               QString::number(*spare) + QLatin1Char('%'), status});
    }
  }
}

bool smartctlReportUsable(int exitCode) {
  return exitCode == 0 || exitCode == 4 || (exitCode > 0 && (exitCode & kDiskFailing) != 0);
}

namespace {

// One field of smartctl's information section ("Serial Number:    WD-123"), the first of
// `labels` that it holds; empty when none.
QString smartctlField(const QString& output, std::initializer_list<const char*> labels) {
  for (const char* label : labels) {
    const QRegularExpression pattern(QStringLiteral("^") +
                                         QRegularExpression::escape(QLatin1String(label)) +
                                         QStringLiteral(":[ \\t]*(\\S.*?)\\s*$"),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(output);
    if (match.hasMatch()) return match.captured(1);
  }
  return {};
}

// The drive's own answer for its model, serial number and firmware: an ATA, NVMe or SCSI
// drive names them in its information section, where the block layer may know none.
void readSmartctlIdentity(const QString& output, SmartDriveInfo& drive) {
  QString model = smartctlField(output, {"Device Model", "Model Number"});
  if (model.isEmpty()) {
    const QString product = smartctlField(output, {"Product"});
    const QString vendor = smartctlField(output, {"Vendor"});
    model = vendor.isEmpty() || product.isEmpty() ? product : vendor + QLatin1Char(' ') + product;
  }
  const QString serial = smartctlField(output, {"Serial Number", "Serial number"});
  const QString firmware = smartctlField(output, {"Firmware Version", "Revision"});
  if (!model.isEmpty()) drive.model = model;
  if (!serial.isEmpty()) drive.serial = serial;
  if (!firmware.isEmpty()) drive.firmware = firmware;
}

}  // namespace

SmartDriveInfo parseSmartctlOutput(const SmartDriveInfo& drive, const QString& output,
                                   int exitCode) {
  SmartDriveInfo result = drive;
  readSmartctlIdentity(output, result);
  static const QRegularExpression overall(QStringLiteral("SMART overall-health.*?:\\s*(\\S+)"));
  const QRegularExpressionMatch verdict = overall.match(output);
  if (verdict.hasMatch()) {
    result.health = verdict.captured(1).toUpper() == QLatin1String("PASSED")
                        ? SmartHealth::healthy
                        : SmartHealth::critical;
  }
  static const QRegularExpression temperature(QStringLiteral("Temperature_Celsius.*?(\\d+)\\s*$"),
                                              QRegularExpression::MultilineOption);
  const QRegularExpressionMatch degrees = temperature.match(output);
  if (degrees.hasMatch()) {
    bool ok = false;
    const double value = degrees.captured(1).toDouble(&ok);
    if (ok) result.temperatureCelsius = value;
  }
  static const QRegularExpression row(
      QStringLiteral("^\\s*(\\d+)\\s+(\\S+)\\s+0x[0-9a-fA-F]+\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+\\S+"
                     "\\s+\\S+\\s+\\S+\\s+(.+)$"),
      QRegularExpression::MultilineOption);
  QList<SmartAttribute> table;
  for (auto rows = row.globalMatch(output); rows.hasNext();) {
    const QRegularExpressionMatch line = rows.next();
    SmartAttribute attribute;
    attribute.id = integerOr0(line.captured(1));
    attribute.name = line.captured(2).replace(QLatin1Char('_'), QLatin1Char(' '));
    attribute.current = integerOr0(line.captured(3));
    attribute.worst = integerOr0(line.captured(4));
    attribute.threshold = integerOr0(line.captured(5));
    attribute.rawValue = line.captured(6).trimmed();
    attribute.status = tableStatus(attribute.current, attribute.threshold);
    table.append(attribute);
  }
  if (result.health == SmartHealth::healthy) {
    const auto any = [&](SmartAttributeStatus status) {
      return std::any_of(table.begin(), table.end(), [&](const SmartAttribute& attribute) {
        return attribute.status == status;
      });
    };
    if (any(SmartAttributeStatus::critical)) {
      result.health = SmartHealth::critical;
    } else if (any(SmartAttributeStatus::warning)) {
      result.health = SmartHealth::warning;
    }
  }
  if (!table.isEmpty()) result.attributes = table;
  // The disk itself says it is failing.
  if (exitCode > 0 && (exitCode & kDiskFailing) != 0) result.health = SmartHealth::critical;
  return result;
}

SmartDriveInfo enrichWithDiskutil(const SmartDriveInfo& drive, const QString& output) {
  SmartDriveInfo result = drive;
  const auto field = [&](const char* label) -> std::optional<QString> {
    const QRegularExpression pattern(QLatin1String(label) + QStringLiteral(":\\s*(.+)$"),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(output);
    return match.hasMatch() ? std::optional<QString>(match.captured(1)) : std::nullopt;
  };
  if (const std::optional<QString> size = field("Disk Size"); size && result.capacityBytes == 0) {
    result.capacityBytes = parseCapacity(*size);
  }
  if (const std::optional<QString> name = field("Device / Media Name");
      name && result.model.isEmpty()) {
    result.model = name->trimmed();
  }
  if (const std::optional<QString> status = field("SMART Status")) {
    const QString verdict = status->trimmed().toLower();
    if (verdict.contains(QLatin1String("verified"))) {
      result.health = SmartHealth::healthy;
    } else if (verdict.contains(QLatin1String("failing"))) {
      result.health = SmartHealth::critical;
    }
  }
  return result;
}

QList<SmartDriveInfo> parseLsblkDrives(const QString& json) {
  QJsonParseError problem{};
  const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &problem);
  const QJsonValue list = document.object().value(QLatin1String("blockdevices"));
  if (problem.error != QJsonParseError::NoError || !list.isArray()) {
    throw ReportError("not an lsblk listing");
  }
  QList<SmartDriveInfo> drives;
  for (const QJsonValue& item : list.toArray()) {
    const QJsonObject entry = item.toObject();
    const QString name = lsblkText(entry, "name");
    if (lsblkText(entry, "type") != QLatin1String("disk") || name.isEmpty()) continue;
    // Compressed RAM swap is no drive.
    if (name.startsWith(QLatin1String("zram")) || name.startsWith(QLatin1String("ram"))) continue;
    SmartDriveInfo drive;
    drive.model = lsblkText(entry, "model");
    drive.serial = lsblkText(entry, "serial");
    drive.firmware = lsblkText(entry, "rev");
    drive.interfaceName = lsblkInterface(lsblkText(entry, "tran"), name);
    const QJsonValue size = entry.value(QLatin1String("size"));
    drive.capacityBytes = size.isString() ? size.toString().toLongLong() : size.toInteger();
    drive.devicePath = QStringLiteral("/dev/") + name;
    // lsblk judges nothing: only smartctl's report can say how the drive is.
    drive.health = SmartHealth::unknown;
    drives.append(drive);
  }
  return drives;
}

QString smartHealthKey(SmartHealth health) {
  switch (health) {
    case SmartHealth::healthy:
      return QStringLiteral("healthy");
    case SmartHealth::warning:
      return QStringLiteral("warning");
    case SmartHealth::critical:
      return QStringLiteral("critical");
    case SmartHealth::unknown:
      break;
  }
  return QStringLiteral("unknown");
}

}  // namespace zt::app::tools
