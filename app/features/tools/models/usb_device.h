#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// One node of the device tree: a bus, a hub or a device.
struct UsbDevice {
  QString name;
  std::optional<QString> manufacturer;
  std::optional<QString> serial;
  QString vendorId;
  QString productId;
  QString speed;
  std::optional<qint64> powerMa;
  std::optional<QString> locationId;
  QList<UsbDevice> children;
  // Present (maybe empty) exactly for a Thunderbolt/USB4 bus.
  std::optional<QString> busNumber;
  // Written out: a defaulted comparison cannot see the list of its own type.
  bool operator==(const UsbDevice& other) const;

  QString displayName(const AppLocalizations& l10n) const;
  // Whether the node or one below it holds the query in one of its texts, case ignored.
  bool matchesQuery(const QString& query) const;
  int totalCount() const;
  bool hasDetails() const;
};

enum class UsbError {
  unsupported,
  notInstalled,
  notAvailable,
  scanFailed,
  commandFailed,
  usbList,
  thunderboltList,
  powerShellParse,
  // The system offers no USB device list (no such folder); the argument is its path.
  noUsbBus,
};

struct UsbState {
  bool isLoading = false;
  QList<UsbDevice> devices;
  std::optional<UsbError> error;
  std::optional<QString> errorArg;
  std::optional<QString> errorDetail;
  QString searchQuery;
  bool operator==(const UsbState&) const = default;

  // The roots to show: all of them, or for a query the matching ones cut to their matches.
  QList<UsbDevice> filteredDevices() const;
  std::optional<QString> errorText(const AppLocalizations& l10n) const;
};

// A copy of the node keeping only the children that match, each cut the same way.
UsbDevice filterUsbTree(const UsbDevice& device, const QString& query);
// "Up to 480 Mb/s" → "USB 2.0"; a text without a known rate stays as it is.
QString mapUsbSpeed(const QString& speed);
QString mapThunderboltMode(const std::optional<QString>& mode,
                           const std::optional<QString>& linkSpeed);
// The digits that end a bus name after "bus" ("thunderbolt_bus_1" → "1"), else "".
QString thunderboltBusNumber(const QString& name);

// Entries of the system profiler's reports; a member of the wrong type throws.
UsbDevice parseMacUsbDevice(const QJsonObject& entry);
UsbDevice parseMacThunderboltBus(const QJsonObject& entry);
// The roots of one report ("SPUSBDataType" or "SPThunderboltDataType"), appended to
// `roots` one by one; throws at the first entry that cannot be read.
void parseMacReport(const QString& json, bool thunderbolt, QList<UsbDevice>& roots);

// The USB devices of /sys/bus/usb/devices as trees under their root hubs; none when that
// folder is not there to read (a container, a system without USB).
std::optional<QList<UsbDevice>> readSysfsUsb(const QString& root);

}  // namespace zt::app::tools
