#include "features/tools/models/usb_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "l10n/app_localizations.h"
#include "shared/utils/path_text.h"

namespace zt::app::tools {
namespace {

struct UsbListError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::optional<QString> usbText(const QJsonObject& entry, const char* key) {
  const QJsonValue value = entry.value(QLatin1String(key));
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  if (!value.isString()) {
    throw UsbListError(std::string("the member \"") + key + "\" is not a text");
  }
  return value.toString();
}

QJsonArray listMember(const QJsonObject& entry, const char* key) {
  const QJsonValue value = entry.value(QLatin1String(key));
  if (value.isUndefined() || value.isNull()) return {};
  if (!value.isArray()) throw UsbListError(std::string("the member \"") + key + "\" is not a list");
  return value.toArray();
}

std::optional<QString> either(const QJsonObject& entry, const char* first, const char* second) {
  if (std::optional<QString> value = usbText(entry, first)) return value;
  return usbText(entry, second);
}

std::optional<qint64> digitsOf(const QString& text) {
  static const QRegularExpression nonDigits(QStringLiteral("[^\\d]"));
  QString digits = text;
  digits.remove(nonDigits);
  bool ok = false;
  const qint64 value = digits.toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<qint64> busPower(const QJsonObject& entry) {
  QJsonValue value = entry.value(QLatin1String("bus_power_used"));
  if (value.isUndefined() || value.isNull()) value = entry.value(QLatin1String("bus_power"));
  if (value.isDouble()) return value.toInteger();
  if (value.isString()) return digitsOf(value.toString());
  return std::nullopt;
}

template <typename Parse>
QList<UsbDevice> childrenOf(const QJsonObject& entry, Parse parse) {
  QList<UsbDevice> children;
  for (const QJsonValue& item : listMember(entry, "_items")) {
    if (item.isObject()) children.append(parse(item.toObject()));
  }
  return children;
}

UsbDevice parseThunderboltDevice(const QJsonObject& entry) {
  UsbDevice device;
  device.name = either(entry, "_name", "device_name_key").value_or(QString());
  device.manufacturer = usbText(entry, "vendor_name_key");
  device.serial = usbText(entry, "switch_uid_key");
  device.vendorId = usbText(entry, "vendor_id_key").value_or(QString());
  device.productId = usbText(entry, "device_id_key").value_or(QString());
  const QJsonValue upstream = entry.value(QLatin1String("receptacle_upstream_ambiguous_tag"));
  if (!upstream.isUndefined() && !upstream.isNull() && !upstream.isObject()) {
    throw UsbListError("the member \"receptacle_upstream_ambiguous_tag\" is not an object");
  }
  device.speed = mapThunderboltMode(usbText(entry, "mode_key"),
                                    usbText(upstream.toObject(), "current_speed_key"));
  device.locationId = usbText(entry, "route_string_key");
  device.children = childrenOf(entry, parseThunderboltDevice);
  return device;
}

// sysfs: one attribute file of a device folder, trimmed; none when missing or empty. A device
// writes its own product and maker names, so a byte that is not UTF-8 is kept as its escape
// (a path text), never turned into a replacement character.
std::optional<QString> attribute(const QString& folder, const char* name) {
  QFile file(folder + QLatin1Char('/') + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString value = pathText(file.readAll().trimmed());
  if (value.isEmpty()) return std::nullopt;
  return value;
}

// The link rate sysfs gives in Mb/s ("480", "5000", "1.5") as the profiler words it.
QString sysfsSpeed(const std::optional<QString>& megabits) {
  if (!megabits) return {};
  bool ok = false;
  const double rate = megabits->toDouble(&ok);
  if (!ok) return {};
  const QString words = rate >= 1000 ? QString::number(rate / 1000) + QStringLiteral(" Gb/s")
                                     : QString::number(rate) + QStringLiteral(" Mb/s");
  return mapUsbSpeed(QStringLiteral("Up to ") + words);
}

UsbDevice sysfsDevice(const QString& folder, const QString& name) {
  UsbDevice device;
  device.name = attribute(folder, "product").value_or(QString());
  device.manufacturer = attribute(folder, "manufacturer");
  device.serial = attribute(folder, "serial");
  if (const std::optional<QString> vendor = attribute(folder, "idVendor")) {
    device.vendorId = QStringLiteral("0x") + *vendor;
  }
  if (const std::optional<QString> product = attribute(folder, "idProduct")) {
    device.productId = QStringLiteral("0x") + *product;
  }
  device.speed = sysfsSpeed(attribute(folder, "speed"));
  if (const std::optional<QString> power = attribute(folder, "bMaxPower")) {
    device.powerMa = digitsOf(*power);
  }
  device.locationId = name;
  return device;
}

// The parent of a device folder's name: "1-1.2" hangs under "1-1", "1-1" under "usb1".
QString sysfsParent(const QString& name) {
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) return name.left(dot);
  const int dash = name.indexOf(QLatin1Char('-'));
  return dash > 0 ? QStringLiteral("usb") + name.left(dash) : QString();
}

UsbDevice assemble(const QString& name, const QMap<QString, UsbDevice>& nodes,
                   const QMap<QString, QStringList>& children) {
  UsbDevice device = nodes.value(name);
  for (const QString& child : children.value(name)) {
    device.children.append(assemble(child, nodes, children));
  }
  return device;
}

// Orders "1-2" before "1-10" and "usb2" before "usb10".
bool portOrder(const QString& a, const QString& b) {
  static const QRegularExpression parts(QStringLiteral("(\\d+)|(\\D+)"));
  auto left = parts.globalMatch(a);
  auto right = parts.globalMatch(b);
  while (left.hasNext() && right.hasNext()) {
    const QString x = left.next().captured(0);
    const QString y = right.next().captured(0);
    if (x == y) continue;
    bool xNumber = false;
    bool yNumber = false;
    const qint64 xValue = x.toLongLong(&xNumber);
    const qint64 yValue = y.toLongLong(&yNumber);
    return xNumber && yNumber ? xValue < yValue : x < y;
  }
  return !left.hasNext() && right.hasNext();
}

}  // namespace

bool UsbDevice::operator==(const UsbDevice& other) const {
  return name == other.name && manufacturer == other.manufacturer && serial == other.serial &&
         vendorId == other.vendorId && productId == other.productId && speed == other.speed &&
         powerMa == other.powerMa && locationId == other.locationId && children == other.children &&
         busNumber == other.busNumber;
}

QString UsbDevice::displayName(const AppLocalizations& l10n) const {
  if (busNumber) {
    return busNumber->isEmpty() ? l10n.toolUsb_thunderboltBus()
                                : l10n.toolUsb_thunderboltBusNumber(*busNumber);
  }
  return name.isEmpty() ? l10n.toolUsb_unknownDevice() : name;
}

bool UsbDevice::matchesQuery(const QString& query) const {
  const QString needle = query.toLower();
  const QList<std::optional<QString>> texts = {name,      manufacturer, serial,    vendorId,
                                               productId, speed,        locationId};
  for (const std::optional<QString>& text : texts) {
    if (text && text->toLower().contains(needle)) return true;
  }
  return std::any_of(children.begin(), children.end(),
                     [&](const UsbDevice& child) { return child.matchesQuery(query); });
}

int UsbDevice::totalCount() const {
  int count = 1;
  for (const UsbDevice& child : children) count += child.totalCount();
  return count;
}

bool UsbDevice::hasDetails() const {
  return (serial && !serial->isEmpty()) || !vendorId.isEmpty() || !productId.isEmpty() ||
         (locationId && !locationId->isEmpty());
}

QList<UsbDevice> UsbState::filteredDevices() const {
  if (searchQuery.isEmpty()) return devices;
  QList<UsbDevice> shown;
  for (const UsbDevice& root : devices) {
    if (root.matchesQuery(searchQuery)) shown.append(filterUsbTree(root, searchQuery));
  }
  return shown;
}

std::optional<QString> UsbState::errorText(const AppLocalizations& l10n) const {
  if (!error) return std::nullopt;
  const QString argument = errorArg.value_or(QString());
  const QString detail = errorDetail.value_or(QString());
  switch (*error) {
    case UsbError::unsupported:
      return l10n.toolSmart_errorUnsupported();
    case UsbError::notInstalled:
      return l10n.toolUsb_errorNotInstalled(argument);
    case UsbError::notAvailable:
      return l10n.toolUsb_errorNotAvailable(argument);
    case UsbError::scanFailed:
      return l10n.toolUsb_errorScanFailed(detail);
    case UsbError::commandFailed:
      return l10n.toolUsb_errorCommandFailed(argument, detail);
    case UsbError::usbList:
      return l10n.toolUsb_errorUsbList(detail);
    case UsbError::thunderboltList:
      return l10n.toolUsb_errorThunderboltList(detail);
    case UsbError::noUsbBus:
      return l10n.toolUsb_errorNoUsbBus(argument);
    case UsbError::powerShellParse:
      break;
  }
  return l10n.toolUsb_errorPowerShellParse();
}

UsbDevice filterUsbTree(const UsbDevice& device, const QString& query) {
  UsbDevice kept = device;
  kept.children.clear();
  for (const UsbDevice& child : device.children) {
    if (child.matchesQuery(query)) kept.children.append(filterUsbTree(child, query));
  }
  return kept;
}

QString mapUsbSpeed(const QString& speed) {
  static const std::pair<const char*, const char*> kRates[] = {
      {"40 gb", "USB4"},     {"20 gb", "USB 3.2"}, {"10 gb", "USB 3.1"},  {"5 gb", "USB 3.0"},
      {"480 mb", "USB 2.0"}, {"12 mb", "USB 1.1"}, {"1.5 mb", "USB 1.0"},
  };
  const QString lower = speed.toLower();
  for (const auto& [rate, label] : kRates) {
    if (lower.contains(QLatin1String(rate))) return QString::fromLatin1(label);
  }
  return speed;
}

QString mapThunderboltMode(const std::optional<QString>& mode,
                           const std::optional<QString>& linkSpeed) {
  static const QMap<QString, QString> kModes = {
      {QStringLiteral("usb_four"), QStringLiteral("USB4")},
      {QStringLiteral("thunderbolt4"), QStringLiteral("Thunderbolt 4")},
      {QStringLiteral("thunderbolt3"), QStringLiteral("Thunderbolt 3")},
      {QStringLiteral("thunderbolt2"), QStringLiteral("Thunderbolt 2")},
      {QStringLiteral("thunderbolt"), QStringLiteral("Thunderbolt")},
      {QStringLiteral("usb_three"), QStringLiteral("USB 3")},
  };
  const QString label = mode ? kModes.value(*mode) : QString();
  if (!label.isEmpty() && linkSpeed)
    return label + QStringLiteral(" (") + *linkSpeed + QLatin1Char(')');
  if (!label.isEmpty()) return label;
  if (linkSpeed) return *linkSpeed;
  return QStringLiteral("Thunderbolt/USB4");
}

QString thunderboltBusNumber(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("bus[_-]?(\\d+)$"));
  const QRegularExpressionMatch match = pattern.match(name);
  return match.hasMatch() ? match.captured(1) : QString();
}

UsbDevice parseMacUsbDevice(const QJsonObject& entry) {
  UsbDevice device;
  device.name = usbText(entry, "_name").value_or(QString());
  device.manufacturer = usbText(entry, "manufacturer");
  device.serial = usbText(entry, "serial_num");
  device.vendorId = usbText(entry, "vendor_id").value_or(QString());
  device.productId = usbText(entry, "product_id").value_or(QString());
  const QString speed = usbText(entry, "speed").value_or(QString());
  device.speed = speed.isEmpty() ? QString() : mapUsbSpeed(speed);
  device.powerMa = busPower(entry);
  device.locationId = usbText(entry, "location_id");
  device.children = childrenOf(entry, parseMacUsbDevice);
  return device;
}

UsbDevice parseMacThunderboltBus(const QJsonObject& entry) {
  UsbDevice bus;
  bus.manufacturer = either(entry, "vendor_name_key", "device_name_key");
  bus.serial = usbText(entry, "switch_uid_key");
  bus.speed = QStringLiteral("Thunderbolt/USB4");
  bus.locationId = usbText(entry, "domain_uuid_key");
  bus.children = childrenOf(entry, parseThunderboltDevice);
  bus.busNumber =
      thunderboltBusNumber(usbText(entry, "_name").value_or(QStringLiteral("thunderbolt_bus")));
  return bus;
}

void parseMacReport(const QString& json, bool thunderbolt, QList<UsbDevice>& roots) {
  QJsonParseError problem{};
  const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &problem);
  if (problem.error != QJsonParseError::NoError) {
    throw UsbListError(problem.errorString().toStdString());
  }
  if (!document.isObject()) throw UsbListError("the report is not an object");
  const char* key = thunderbolt ? "SPThunderboltDataType" : "SPUSBDataType";
  for (const QJsonValue& item : listMember(document.object(), key)) {
    if (!item.isObject()) continue;
    roots.append(thunderbolt ? parseMacThunderboltBus(item.toObject())
                             : parseMacUsbDevice(item.toObject()));
  }
}

std::optional<QList<UsbDevice>> readSysfsUsb(const QString& root) {
  const QFileInfo folder(root);
  if (!folder.isDir() || !folder.isReadable()) return std::nullopt;
  QMap<QString, UsbDevice> nodes;
  QStringList names;
  for (const QString& name : QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    // Interfaces ("1-1:1.0") are parts of a device, not devices.
    if (name.contains(QLatin1Char(':'))) continue;
    nodes.insert(name, sysfsDevice(root + QLatin1Char('/') + name, name));
    names.append(name);
  }
  std::sort(names.begin(), names.end(), portOrder);
  QMap<QString, QStringList> children;
  QStringList roots;
  for (const QString& name : names) {
    const QString parent = sysfsParent(name);
    if (nodes.contains(parent)) {
      children[parent].append(name);
    } else {
      roots.append(name);
    }
  }
  QList<UsbDevice> trees;
  for (const QString& name : roots) trees.append(assemble(name, nodes, children));
  return trees;
}

}  // namespace zt::app::tools
