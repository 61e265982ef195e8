#include "features/network/presenters/network_scope.h"

#include <QJSEngine>
#include <QTimer>
#include <chrono>

#include "core/preferences/preferences_service.h"
#include "core/preferences/setting_readers.h"
#include "core/providers/app_providers.h"
#include "core/theme/tarvo_theme.h"
#include "features/network/models/connection_rows.h"
#include "features/network/state/connections_notifier.h"
#include "features/network/state/dns_notifier.h"
#include "features/network/state/geoip_notifier.h"
#include "features/network/state/leak_test_record.h"
#include "features/network/state/network_scan_notifier.h"
#include "features/network/state/overview_notifier.h"
#include "features/network/state/port_scan_notifier.h"
#include "features/network/state/wifi_notifier.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/metrics/metrics_stream_provider.h"

namespace zt::app::network {
namespace {

std::unique_ptr<NetworkScope>& sharedSlot() {
  static std::unique_ptr<NetworkScope> scope;
  return scope;
}

const AppLocalizations& texts() { return *LocalizationScope::shared().tr(); }

}  // namespace

NetworkScope::NetworkScope(NetworkServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), portRows_(this), connectionRows_(this) {
  infoReader_ = std::make_unique<ConnectionInfoReader>(*services_.runner, *services_.interfaces,
                                                       *services_.core, services_.platform);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this, [this] {
    emit headerChanged();
    emit overviewChanged();
    emit devicesChanged();
    onPortScanState();
    refreshConnectionRows();
    emit dnsChanged();
    emit wifiChanged();
  });
  if (services_.metrics) {
    connect(services_.metrics, &MetricsStreamProvider::stateChanged, this, [this] {
      if (overview_) emit overviewChanged();
    });
  }
  if (services_.preferences) {
    connect(services_.preferences, &PreferencesService::changed, this, [this](const QString& key) {
      if (key == QLatin1String("show_manufacturer_info")) emit devicesChanged();
    });
  }
}

NetworkScope::~NetworkScope() { *alive_ = false; }

NetworkScope& NetworkScope::shared() {
  auto& slot = sharedSlot();
  if (!slot)
    slot = std::make_unique<NetworkScope>(NetworkServices::fromScope(sharedProviderScope()));
  return *slot;
}

void NetworkScope::setShared(std::unique_ptr<NetworkScope> scope) {
  sharedSlot() = std::move(scope);
}

NetworkScope* NetworkScope::create(QQmlEngine*, QJSEngine*) {
  NetworkScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

QColor NetworkScope::statusColour(QObject* theme, int status) const {
  const auto* tarvo = qobject_cast<const TarvoThemeObject*>(theme);
  if (!tarvo) return QColor(Qt::transparent);
  switch (static_cast<FigureStatus>(status)) {
    case FigureStatus::warning:
      return tarvo->statusWarningColor();
    case FigureStatus::critical:
      return tarvo->statusCritical();
    case FigureStatus::none:
      break;
  }
  return QColor(Qt::transparent);
}

bool NetworkScope::showManufacturer() const {
  return services_.preferences ? services_.preferences->showManufacturerInfo() : true;
}

// --- notifiers made on first use -----------------------------------------------------------

PortScanNotifier& NetworkScope::portScanNotifier() {
  if (!portScan_) {
    PreferencesService* preferences = services_.preferences;
    portScan_ = std::make_unique<PortScanNotifier>(*services_.core, [preferences] {
      return preferences ? portScanAttemptLimit(*preferences) : std::chrono::milliseconds(5000);
    });
    connect(portScan_.get(), &PortScanNotifier::stateChanged, this, &NetworkScope::onPortScanState);
  }
  return *portScan_;
}

NetworkScanNotifier& NetworkScope::networkScanNotifier() {
  if (!networkScan_) {
    PreferencesService* preferences = services_.preferences;
    networkScan_ = std::make_unique<NetworkScanNotifier>(*services_.core, [preferences] {
      return preferences ? deviceScanRange(*preferences) : QStringLiteral("auto");
    });
    connect(networkScan_.get(), &NetworkScanNotifier::stateChanged, this,
            &NetworkScope::devicesChanged);
  }
  return *networkScan_;
}

DnsNotifier& NetworkScope::dnsNotifier() {
  if (!dns_) {
    dns_ = std::make_unique<DnsNotifier>(*services_.core, *services_.runner, *services_.prober);
    connect(dns_.get(), &DnsNotifier::stateChanged, this, &NetworkScope::dnsChanged);
    if (LeakTestRecord* record = services_.leakRecord) {
      connect(dns_.get(), &DnsNotifier::stateChanged, record,
              [this, record] { record->record(dns_->state().leakTestResults); });
    }
  }
  return *dns_;
}

WifiNotifier& NetworkScope::wifiNotifier() {
  if (!wifi_) {
    wifi_ =
        std::make_unique<WifiNotifier>(*services_.wifiHost, *services_.core, services_.wifiRetryMs);
    connect(wifi_.get(), &WifiNotifier::stateChanged, this, &NetworkScope::wifiChanged);
  }
  return *wifi_;
}

GeoIpNotifier& NetworkScope::geoIpNotifier() {
  if (!geoIp_) {
    geoIpService_ = std::make_unique<GeoIpService>(services_.geoIp);
    geoIp_ = std::make_unique<GeoIpNotifier>(*geoIpService_);
    connect(geoIp_.get(), &GeoIpNotifier::stateChanged, this, &NetworkScope::refreshConnectionRows);
  }
  return *geoIp_;
}

// --- views --------------------------------------------------------------------------------

NetworkHeaderView NetworkScope::header() const { return networkHeaderView(texts()); }

NetworkOverviewView NetworkScope::overview() const {
  return networkOverviewView(overview_ ? overview_->state() : OverviewState{},
                             services_.metrics ? services_.metrics->state() : MetricsStreamState{},
                             texts());
}

DevicesView NetworkScope::devices() {
  return devicesView(networkScanNotifier().state(), showManufacturer(), texts());
}

PortScanView NetworkScope::portScan() {
  return portScanView(portScanNotifier().state(), portOrder_, texts(), services_.platform);
}

ConnectionsView NetworkScope::connections() const {
  return connectionsView(connections_ ? connections_->state() : ConnectionsState{}, connectionSort_,
                         connectionAscending_, texts(), services_.platform);
}

DnsView NetworkScope::dns() { return dnsView(dnsNotifier().state(), texts(), services_.platform); }

WifiView NetworkScope::wifi() { return wifiView(wifiNotifier().state(), texts()); }

// --- overview -----------------------------------------------------------------------------

void NetworkScope::overviewShown() {
  overview_ = std::make_unique<OverviewNotifier>(*services_.interfaces, *infoReader_);
  if (services_.metrics) metricsWatch_ = services_.metrics->watch();
  connect(overview_.get(), &OverviewNotifier::stateChanged, this, &NetworkScope::overviewChanged);
  emit overviewChanged();
}

void NetworkScope::overviewHidden() {
  overview_.reset();
  metricsWatch_.reset();
}

// --- devices ------------------------------------------------------------------------------

void NetworkScope::discoverDevices() { networkScanNotifier().discoverDevices(); }

void NetworkScope::copyText(const QString& text) { services_.clipboard->copyText(text); }

bool NetworkScope::hasMapDevice(int index) { return devices().mapDevice(index).has_value(); }

DeviceCardView NetworkScope::mapDevice(int index) {
  return devices().mapDevice(index).value_or(DeviceCardView{});
}

// --- port scanner -------------------------------------------------------------------------

void NetworkScope::onPortScanState() {
  const auto& state = portScanNotifier().state();
  // A run removes the table; its answer starts again unfiltered, by port.
  if (!state.result) portOrder_ = PortTableOrder{};
  QList<PortRow> rows;
  if (state.result) {
    for (const auto& result : orderedPortResults(state.result->results(), portOrder_))
      rows.append(portRow(result, texts()));
  }
  portRows_.setRows(std::move(rows));
  emit portScanChanged();
}

void NetworkScope::setPortTarget(const QString& target) { portScanNotifier().setTarget(target); }

void NetworkScope::setScanType(const QString& value) {
  if (const auto type = scanTypeFromValue(value)) portScanNotifier().setScanType(*type);
}

void NetworkScope::setCustomPorts(const QString& text) { portScanNotifier().setCustomPorts(text); }

void NetworkScope::setPortTimeout(const QString& value) {
  bool ok = false;
  const int ms = value.toInt(&ok);
  if (ok && ms > 0) portScanNotifier().setTimeoutMs(ms);
}

void NetworkScope::scanPorts() { portScanNotifier().scan(); }

void NetworkScope::choosePortFilter(const QString& value) {
  portOrder_.filter = value;
  onPortScanState();
}

void NetworkScope::sortPorts(int column) {
  portOrder_ = portOrder_.sortedBy(column);
  onPortScanState();
}

// --- connections --------------------------------------------------------------------------

void NetworkScope::connectionsShown() {
  connectionSort_ = 0;
  connectionAscending_ = true;
  connections_ = std::make_unique<ConnectionsNotifier>(*services_.core);
  connect(connections_.get(), &ConnectionsNotifier::stateChanged, this,
          &NetworkScope::onConnectionsState);
  // After the tab's first frame.
  QTimer::singleShot(0, this, [this, alive = alive_] {
    if (*alive && connections_) connections_->startPolling();
  });
  onConnectionsState();
}

void NetworkScope::connectionsHidden() {
  connections_.reset();
  connectionRows_.setRows({});
}

void NetworkScope::onConnectionsState() {
  const bool shown = connections().showTable;
  // The table's sort lives as long as the table: the empty view drops it.
  if (!shown && connectionTableShown_) {
    connectionSort_ = 0;
    connectionAscending_ = true;
  }
  connectionTableShown_ = shown;
  refreshConnectionRows();
  locateRemoteAddresses();
}

void NetworkScope::refreshConnectionRows() {
  QList<ConnectionRow> rows;
  if (connections_) {
    const GeoIpState& locations = geoIpNotifier().state();
    const auto sorted = sortConnections(connections_->state().filteredConnections(),
                                        static_cast<ConnectionColumn>(connectionSort_),
                                        connectionAscending_, [&locations](const QString& address) {
                                          return locations.cache.value(address).locationLabel();
                                        });
    for (const auto& connection : sorted)
      rows.append(connectionRow(connection, locations, texts()));
  }
  connectionRows_.setRows(std::move(rows));
  emit connectionsChanged();
}

void NetworkScope::locateRemoteAddresses() {
  if (!connections_) return;
  const QStringList addresses = remoteAddresses(connections_->state().filteredConnections());
  if (addresses.isEmpty()) return;
  QTimer::singleShot(0, this, [this, addresses, alive = alive_] {
    if (*alive && connections_) geoIpNotifier().resolveIps(addresses);
  });
}

void NetworkScope::setProcessFilter(const QString& text) {
  if (connections_) connections_->setFilterProcess(text);
}

void NetworkScope::setProtocolFilter(const QString& value) {
  if (connections_) connections_->setFilterProtocol(value);
}

void NetworkScope::setStateFilter(const QString& value) {
  if (connections_) connections_->setFilterState(value);
}

void NetworkScope::togglePolling() {
  if (!connections_) return;
  if (connections_->state().isPolling) {
    connections_->stopPolling();
  } else {
    connections_->startPolling();
  }
}

void NetworkScope::refreshConnections() {
  if (connections_) connections_->refresh();
}

void NetworkScope::sortConnectionsBy(int column) {
  if (column == connectionSort_) {
    connectionAscending_ = !connectionAscending_;
  } else {
    connectionSort_ = column;
    connectionAscending_ = true;
  }
  refreshConnectionRows();
}

// --- DNS ----------------------------------------------------------------------------------

void NetworkScope::dnsShown() {
  QTimer::singleShot(0, this, [this, alive = alive_] {
    if (*alive) dnsNotifier().loadConfig();
  });
}

void NetworkScope::reloadDnsConfig() { dnsNotifier().loadConfig(); }

void NetworkScope::setLookupName(const QString& text) { dnsNotifier().setLookupHostname(text); }

void NetworkScope::setLookupType(const QString& type) { dnsNotifier().setLookupRecordType(type); }

void NetworkScope::lookup() { dnsNotifier().lookup(); }

void NetworkScope::setTraceTarget(const QString& text) { dnsNotifier().setTracerouteTarget(text); }

void NetworkScope::trace() { dnsNotifier().runTraceroute(); }

void NetworkScope::runLeakTest() { dnsNotifier().runLeakTest(); }

// --- Wi-Fi --------------------------------------------------------------------------------

void NetworkScope::wifiShown() {
  QTimer::singleShot(0, this, [this, alive = alive_] {
    if (*alive) wifiNotifier().refreshAll();
  });
}

void NetworkScope::refreshWifi() { wifiNotifier().refreshAll(); }

void NetworkScope::scanWifi() { wifiNotifier().scanNetworks(); }

}  // namespace zt::app::network
