#pragma once

#include <memory>
#include <vector>

#include "features/network/services/clipboard.h"
#include "features/network/services/connection_info.h"
#include "features/network/services/geoip_service.h"
#include "features/network/services/network_core.h"
#include "features/network/services/tls_prober.h"
#include "features/network/services/wifi_host.h"
#include "shared/utils/program_runner.h"

namespace zt::app {
class MetricsStreamProvider;
class PreferencesService;
class ProviderScope;
}  // namespace zt::app

namespace zt::app::network {

class LeakTestRecord;

// Everything the network page works with outside its own state: the core, the system's
// tools, TLS probes, the host's Wi-Fi channel, the interface listing, the clipboard, the
// geolocation service and the preferences. Tests hand in fakes; fromScope() builds the
// application's.
struct NetworkServices {
  std::unique_ptr<NetworkCore> core;
  std::shared_ptr<ProgramRunner> runner;
  std::unique_ptr<TlsProber> prober;
  std::unique_ptr<WifiHost> wifiHost;
  std::unique_ptr<InterfaceLister> interfaces;
  std::unique_ptr<Clipboard> clipboard;
  GeoIpService::Options geoIp;
  PreferencesService* preferences = nullptr;
  // The live metrics stream the overview's throughput and totals read (none: no figures).
  MetricsStreamProvider* metrics = nullptr;
  // Where the leak test's verdicts are kept for other pages (none: not kept).
  LeakTestRecord* leakRecord = nullptr;
  TarvoPlatform platform = currentPlatform();
  int wifiRetryMs = 600;

  static NetworkServices fromScope(ProviderScope& scope);
};

}  // namespace zt::app::network
