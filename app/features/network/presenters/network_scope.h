#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <memory>

#include "features/network/presenters/connections_view.h"
#include "features/network/presenters/devices_view.h"
#include "features/network/presenters/dns_view.h"
#include "features/network/presenters/network_header_view.h"
#include "features/network/presenters/network_services.h"
#include "features/network/presenters/overview_view.h"
#include "features/network/presenters/port_scan_view.h"
#include "features/network/presenters/wifi_view.h"
#include "features/network/state/connection_rows_model.h"
#include "features/network/state/port_rows_model.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app {
class MetricsStreamNotifier;
}

namespace zt::app::network {

class ConnectionsNotifier;
class ConnectionInfoReader;
class DnsNotifier;
class GeoIpNotifier;
class NetworkScanNotifier;
class OverviewNotifier;
class PortScanNotifier;
class WifiNotifier;

// The network page for QML. The DNS, Wi-Fi, device-scan, port-scan and geolocation state
// lives for the whole run once used; the overview's readings and the polled connections
// live while their tab is shown.
class NetworkScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Network)
  QML_SINGLETON
  Q_PROPERTY(zt::app::network::NetworkHeaderView header READ header NOTIFY headerChanged)
  Q_PROPERTY(zt::app::network::NetworkOverviewView overview READ overview NOTIFY overviewChanged)
  Q_PROPERTY(zt::app::network::DevicesView devices READ devices NOTIFY devicesChanged)
  Q_PROPERTY(zt::app::network::PortScanView portScan READ portScan NOTIFY portScanChanged)
  Q_PROPERTY(zt::app::network::PortRowsModel* portRows READ portRows CONSTANT)
  Q_PROPERTY(
      zt::app::network::ConnectionsView connections READ connections NOTIFY connectionsChanged)
  Q_PROPERTY(zt::app::network::ConnectionRowsModel* connectionRows READ connectionRows CONSTANT)
  Q_PROPERTY(zt::app::network::DnsView dns READ dns NOTIFY dnsChanged)
  Q_PROPERTY(zt::app::network::WifiView wifi READ wifi NOTIFY wifiChanged)

 public:
  explicit NetworkScope(NetworkServices services, QObject* parent = nullptr);
  ~NetworkScope() override;

  static NetworkScope& shared();
  static void setShared(std::unique_ptr<NetworkScope> scope);
  static NetworkScope* create(QQmlEngine* engine, QJSEngine* script);

  NetworkHeaderView header() const;
  NetworkOverviewView overview() const;
  DevicesView devices();
  PortScanView portScan();
  PortRowsModel* portRows() { return &portRows_; }
  ConnectionsView connections() const;
  ConnectionRowsModel* connectionRows() { return &connectionRows_; }
  DnsView dns();
  WifiView wifi();

  PortScanNotifier& portScanNotifier();
  NetworkScanNotifier& networkScanNotifier();
  DnsNotifier& dnsNotifier();
  WifiNotifier& wifiNotifier();
  GeoIpNotifier& geoIpNotifier();
  ConnectionsNotifier* connectionsNotifier() const { return connections_.get(); }
  OverviewNotifier* overviewNotifier() const { return overview_.get(); }
  NetworkServices& services() { return services_; }

  Q_INVOKABLE QColor accent(bool dark) const { return networkAccent(dark); }
  // The colour of a figure's status (1 warning, 2 critical) in the theme; transparent for 0.
  Q_INVOKABLE QColor statusColour(QObject* theme, int status) const;
  Q_INVOKABLE bool twoColumns(double width) const { return overviewTwoColumns(width); }
  // The Devices tab shows the map beside the list from 1400 points of window width on.
  Q_INVOKABLE bool wideDevices(double windowWidth) const { return windowWidth >= 1400; }

  // Overview: its readings live while it is shown.
  Q_INVOKABLE void overviewShown();
  Q_INVOKABLE void overviewHidden();

  // Devices.
  Q_INVOKABLE void discoverDevices();
  Q_INVOKABLE void copyText(const QString& text);
  // The map's details panel: whether the index names a device, and that device.
  Q_INVOKABLE bool hasMapDevice(int index);
  Q_INVOKABLE zt::app::network::DeviceCardView mapDevice(int index);

  // Port Scanner.
  Q_INVOKABLE void setPortTarget(const QString& target);
  Q_INVOKABLE void setScanType(const QString& value);
  Q_INVOKABLE void setCustomPorts(const QString& text);
  Q_INVOKABLE void setPortTimeout(const QString& value);
  Q_INVOKABLE void scanPorts();
  Q_INVOKABLE void choosePortFilter(const QString& value);
  Q_INVOKABLE void sortPorts(int column);

  // Connections: polled while shown.
  Q_INVOKABLE void connectionsShown();
  Q_INVOKABLE void connectionsHidden();
  Q_INVOKABLE void setProcessFilter(const QString& text);
  Q_INVOKABLE void setProtocolFilter(const QString& value);
  Q_INVOKABLE void setStateFilter(const QString& value);
  Q_INVOKABLE void togglePolling();
  Q_INVOKABLE void refreshConnections();
  Q_INVOKABLE void sortConnectionsBy(int column);

  // DNS & Routing.
  Q_INVOKABLE void dnsShown();
  Q_INVOKABLE void reloadDnsConfig();
  Q_INVOKABLE void setLookupName(const QString& text);
  Q_INVOKABLE void setLookupType(const QString& type);
  Q_INVOKABLE void lookup();
  Q_INVOKABLE void setTraceTarget(const QString& text);
  Q_INVOKABLE void trace();
  Q_INVOKABLE void runLeakTest();

  // Wi-Fi.
  Q_INVOKABLE void wifiShown();
  Q_INVOKABLE void refreshWifi();
  Q_INVOKABLE void scanWifi();

 signals:
  void headerChanged();
  void overviewChanged();
  void devicesChanged();
  void portScanChanged();
  void connectionsChanged();
  void dnsChanged();
  void wifiChanged();

 private:
  void onPortScanState();
  void onConnectionsState();
  void refreshConnectionRows();
  void locateRemoteAddresses();
  bool showManufacturer() const;

  NetworkServices services_;
  std::unique_ptr<GeoIpService> geoIpService_;
  std::unique_ptr<GeoIpNotifier> geoIp_;
  std::unique_ptr<PortScanNotifier> portScan_;
  std::unique_ptr<NetworkScanNotifier> networkScan_;
  std::unique_ptr<DnsNotifier> dns_;
  std::unique_ptr<WifiNotifier> wifi_;
  std::unique_ptr<ConnectionInfoReader> infoReader_;
  std::unique_ptr<OverviewNotifier> overview_;
  // Keeps the live metrics stream running while the overview is shown.
  std::shared_ptr<MetricsStreamNotifier> metricsWatch_;
  std::unique_ptr<ConnectionsNotifier> connections_;
  PortTableOrder portOrder_;
  int connectionSort_ = 0;
  bool connectionAscending_ = true;
  bool connectionTableShown_ = false;
  PortRowsModel portRows_;
  ConnectionRowsModel connectionRows_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
