#pragma once

#include <memory>

#include "features/tools/models/platform_kind.h"
#include "features/tools/models/tool_catalogue.h"
#include "features/tools/services/speed_test_http.h"
#include "features/tools/services/streamed_process.h"
#include "features/tools/services/tls_probe.h"
#include "features/tools/services/tools_core.h"
#include "features/tools/services/tools_desktop.h"
#include "features/tools/services/wol_sender.h"
#include "features/tools/state/scheduled_jobs_notifier.h"
#include "features/tools/state/startup_scripts_notifier.h"
#include "shared/utils/privileged_runner.h"

namespace zt::app {
class ProviderScope;
class FileChooser;
class PreferenceStore;
}  // namespace zt::app

namespace zt::app::tools {

// Everything the workshop works with outside its own state. Tests hand in fakes;
// fromScope() builds the production ones.
struct ToolsServices {
  std::shared_ptr<ToolsCore> core;
  std::shared_ptr<ToolsDesktop> desktop;
  // The file choosers; the process-wide one when null.
  FileChooser* chooser = nullptr;
  ProgramProbe probe;
  // Child processes of the system tools.
  std::shared_ptr<ProgramRunner> runner;
  // The administrator prompt (none where the workshop has none).
  std::shared_ptr<PrivilegedRunner> privileged;
  // The hosts file and the DNS flush.
  QString hostsPath = QStringLiteral("/etc/hosts");
  std::function<QFuture<PrivilegedResult>()> flushDns;
  // The launch agents' folders and the temporary folder of the scheduled jobs.
  JobsPlaces jobsPlaces;
  // The kernel's list of loaded modules (Linux).
  QString modulesPath = QStringLiteral("/proc/modules");
  // The power supplies and the USB devices (Linux).
  QString powerSupplyRoot = QStringLiteral("/sys/class/power_supply");
  QString usbDevicesRoot = QStringLiteral("/sys/bus/usb/devices");
  // The folders of the startup jobs.
  StartupPlaces startupPlaces;
  TarvoPlatform platform = currentPlatform();
  // The network tools: `ping`, the magic packet, the speed-test service (the
  // `speed_test_url` preference, https only) and the TLS connections of the SSL checker.
  StreamedProcessFactory pingProcesses;
  std::shared_ptr<WolSender> wolSender;
  // Where the saved Wake-on-LAN devices are kept.
  PreferenceStore* preferences = nullptr;
  std::shared_ptr<SpeedTestHttp> speedTestHttp;
  QUrl speedTestBase;
  std::shared_ptr<TlsProbe> tlsProbe;

  FileChooser& files() const;
  static ToolsServices fromScope(ProviderScope& scope);
};

// The host's answer to the DNS flush (maintenance action "flush_dns") as the hosts editor
// takes it: without a DNS cache or an administrator prompt the host answers before asking.
PrivilegedResult maintenanceFlushResult(const QVariantMap& answer);

}  // namespace zt::app::tools
