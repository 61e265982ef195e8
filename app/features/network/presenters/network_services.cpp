#include "features/network/presenters/network_services.h"

#include "core/providers/app_providers.h"
#include "features/network/state/leak_test_record.h"
#include "shared/metrics/metrics_stream_provider.h"

namespace zt::app::network {

NetworkServices NetworkServices::fromScope(ProviderScope& scope) {
  NetworkServices services;
  services.core = std::make_unique<BridgeNetworkCore>();
  services.runner = std::make_shared<ProcessProgramRunner>();
  services.prober = std::make_unique<SocketTlsProber>();
  services.wifiHost = std::make_unique<ChannelWifiHost>();
  services.interfaces = std::make_unique<SystemInterfaceLister>();
  services.clipboard = std::make_unique<SystemClipboard>();
  services.preferences = &scope.read(preferencesServiceProvider);
  services.metrics = &scope.read(metricsStreamProvider);
  services.leakRecord = &scope.read(leakTestRecordProvider);
  return services;
}

}  // namespace zt::app::network
