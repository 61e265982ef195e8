#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "features/network/presenters/network_rows.h"
#include "features/network/state/network_scan_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::network {

// One device's card (and the map's details panel).
struct DeviceCardView {
  Q_GADGET
  QML_VALUE_TYPE(deviceCardView)
  Q_PROPERTY(int index MEMBER index)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString status MEMBER status)
  Q_PROPERTY(bool online MEMBER online)
  Q_PROPERTY(QString ip MEMBER ip)
  Q_PROPERTY(QString mac MEMBER mac)
  Q_PROPERTY(QString hostname MEMBER hostname)
  Q_PROPERTY(QString vendor MEMBER vendor)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString spoken MEMBER spoken)
  Q_PROPERTY(QList<zt::app::network::NetworkChoice> copyActions MEMBER copyActions)

 public:
  int index = 0;
  int glyph = 0;
  QString name;
  QString status;
  bool online = false;
  QString ip;
  QString mac;       // empty when the device has none
  QString hostname;  // empty when the device has none
  QString vendor;    // empty when none or when manufacturers are not shown
  QString kind;
  QString spoken;                    // the map target's accessible label: name, ", " and the status
  QList<NetworkChoice> copyActions;  // the context menu: the text to copy and its label
  bool operator==(const DeviceCardView&) const = default;
};

// The Devices tab: the header card, the error and the cards.
struct DevicesView {
  Q_GADGET
  QML_VALUE_TYPE(devicesView)
  Q_PROPERTY(bool scanning MEMBER scanning)
  Q_PROPERTY(QString scanLabel MEMBER scanLabel)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(QString error MEMBER error)
  Q_PROPERTY(bool empty MEMBER empty)
  Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
  Q_PROPERTY(QString emptyMessage MEMBER emptyMessage)
  Q_PROPERTY(QList<zt::app::network::DeviceCardView> devices MEMBER devices)
  Q_PROPERTY(bool hasGateway MEMBER hasGateway)
  Q_PROPERTY(zt::app::network::DeviceCardView gateway MEMBER gateway)
  Q_PROPERTY(QList<zt::app::network::DeviceCardView> peripherals MEMBER peripherals)

 public:
  bool scanning = false;
  QString scanLabel;
  QString count;
  QString error;
  bool empty = true;
  // Before any scan: what a scan does; after one that found nothing: that it found nothing.
  QString emptyTitle;
  QString emptyMessage;
  QList<DeviceCardView> devices;
  // The map: the gateway in the centre (index -1) and the ring (0 and on).
  bool hasGateway = false;
  DeviceCardView gateway;
  QList<DeviceCardView> peripherals;
  // The map's details panel for a device index; none past the end.
  std::optional<DeviceCardView> mapDevice(int index) const;
  bool operator==(const DevicesView&) const = default;
};

DevicesView devicesView(const NetworkScanState& state, bool showManufacturer,
                        const AppLocalizations& l10n);
DeviceCardView deviceCardView(const NetworkDeviceData& device, bool showManufacturer,
                              const AppLocalizations& l10n);

QString deviceTypeLabel(const AppLocalizations& l10n, int kind);
int deviceTypeGlyph(int kind);

// A stored scan error in the user's language: a refused range is worded.
QString deviceScanErrorText(const AppLocalizations& l10n, const QString& error);

}  // namespace zt::app::network
