#include "features/tools/presenters/tools_services.h"

#include "core/native/native_channels.h"
#include "core/preferences/preference_store.h"
#include "core/providers/app_providers.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/tools/presenters/jobs_presenter.h"
#include "shared/utils/file_picker.h"

namespace zt::app::tools {

FileChooser& ToolsServices::files() const { return chooser ? *chooser : FileChooser::current(); }

PrivilegedResult maintenanceFlushResult(const QVariantMap& answer) {
  if (answer.value(QStringLiteral("success")).toBool()) {
    return PrivilegedResult{PrivilegedResult::Outcome::done, {}};
  }
  const QString code = answer.value(QStringLiteral("code")).toString();
  if (code == QLatin1String("cancelledByUser")) {
    return PrivilegedResult{PrivilegedResult::Outcome::canceled, {}};
  }
  if (code == QLatin1String("noAdminPrompt")) {
    return PrivilegedResult{PrivilegedResult::Outcome::noPrompt, {}};
  }
  if (code == QLatin1String("commandNotFound")) {
    return PrivilegedResult{PrivilegedResult::Outcome::missingProgram,
                            answer.value(QStringLiteral("arg")).toString()};
  }
  if (code == QLatin1String("noDnsCache")) {
    return PrivilegedResult{PrivilegedResult::Outcome::nothingToDo, {}};
  }
  return PrivilegedResult{PrivilegedResult::Outcome::failed,
                          answer.value(QStringLiteral("message")).toString()};
}

namespace {

// The host's maintenance channel flushes on Linux (through its own administrator prompt).
QFuture<PrivilegedResult> flushThroughMaintenance() {
  return native::PrivilegedActionChannel()
      .runAction(QStringLiteral("flush_dns"))
      .then(&maintenanceFlushResult);
}

std::function<QFuture<PrivilegedResult>()> platformFlush(
    TarvoPlatform platform, std::shared_ptr<PrivilegedRunner> privileged) {
  if (platform == TarvoPlatform::linux) return flushThroughMaintenance;
  return [privileged] {
    if (!privileged) {
      return QtFuture::makeReadyFuture(PrivilegedResult{PrivilegedResult::Outcome::failed, {}});
    }
    // A fixed command line without any outside text.
    return privileged->run(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"),
                            QStringLiteral("dscacheutil -flushcache; killall -HUP mDNSResponder")});
  };
}

const QUrl kDefaultSpeedTestBase(QStringLiteral("https://speed.cloudflare.com"));

// The speed-test service the preference names, when it is an https address.
QUrl speedTestBaseFrom(const PreferenceStore& preferences) {
  const QUrl chosen(preferences.value(QStringLiteral("speed_test_url")).toString());
  if (chosen.isValid() && chosen.scheme() == QLatin1String("https") && !chosen.host().isEmpty()) {
    return chosen;
  }
  return kDefaultSpeedTestBase;
}

}  // namespace

ToolsServices ToolsServices::fromScope(ProviderScope& scope) {
  ToolsServices services;
  services.core = std::make_shared<BridgeToolsCore>();
  services.desktop = std::make_shared<SystemToolsDesktop>();
  services.probe = programOnPath;
  services.runner = std::make_shared<ProcessProgramRunner>();
  services.privileged = platformPrivilegedRunner(services.platform, services.runner);
  services.flushDns = platformFlush(services.platform, services.privileged);
  services.jobsPlaces = userJobsPlaces();
  services.startupPlaces = userStartupPlaces();
  services.pingProcesses = qtStreamedProcesses();
  services.wolSender = std::make_shared<UdpWolSender>();
  services.preferences = &scope.read(sharedPreferencesProvider);
  services.speedTestHttp = std::make_shared<QtSpeedTestHttp>();
  services.speedTestBase = speedTestBaseFrom(*services.preferences);
  services.tlsProbe = std::make_shared<QtTlsProbe>();
  return services;
}

}  // namespace zt::app::tools
