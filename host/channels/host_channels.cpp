#include "channels/host_channels.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QProcessEnvironment>

#include "background_apps/linux_background_apps.h"
#include "channels/background.h"
#include "channels/channel_names.h"
#include "disks/lsblk_disks.h"
#include "maintenance/linux_maintenance_actions.h"
#include "platform/clipboard.h"
#include "platform/command_runner.h"
#include "platform/privileged_runner.h"
#include "wifi/nmcli_wifi_source.h"

namespace zt::host {

namespace {

// How long the host waits for its ended tools' threads when it closes.
constexpr int kToolsEndWaitMs = 3000;

template <typename Handler>
void install(zmkit::MethodMessenger& messenger, const QString& name,
             const std::shared_ptr<Handler>& handler) {
  std::weak_ptr<Handler> weak = handler;
  messenger.setHandler(name,
                       [weak](const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
                         if (auto strong = weak.lock()) strong->route(call, result);
                       });
}

}  // namespace

void installHostChannels(zmkit::MethodMessenger& messenger, const HostHandlers& handlers) {
  install(messenger, channel::kWifi, handlers.wifi);
  install(messenger, channel::kMaintenance, handlers.maintenance);
  install(messenger, channel::kBackgroundApps, handlers.backgroundApps);
  install(messenger, channel::kDiskUtility, handlers.diskUtility);
  install(messenger, channel::kSound, handlers.sound);
  install(messenger, channel::kLoginItem, handlers.loginItem);
}

struct LinuxHost::Parts {
  ProcessCommandRunner runner;
  PrivilegedRunner privileged{runner};
  QtClipboard clipboard;
};

LinuxHost::LinuxHost(QString executablePath) : parts_(std::make_unique<Parts>()) {
  CommandRunner& runner = parts_->runner;
  const qint64 ownPid = QCoreApplication::applicationPid();
  handlers_.wifi = std::make_shared<WifiHandler>(std::make_shared<NmcliWifiSource>(runner),
                                                 std::make_shared<AlwaysAuthorized>());
  handlers_.maintenance = std::make_shared<MaintenanceHandler>(
      std::make_shared<LinuxMaintenanceActions>(runner, parts_->privileged, parts_->clipboard));
  handlers_.backgroundApps = std::make_shared<BackgroundAppsHandler>(
      std::make_shared<LinuxBackgroundApps>(
          std::make_shared<ProcFsProcessTable>(), std::make_shared<X11WindowList>(runner),
          std::make_shared<PosixProcessSignaller>(), ::getuid(), ownPid),
      ownPid);
  handlers_.diskUtility =
      std::make_shared<DiskUtilityHandler>(std::make_shared<LinuxDiskSource>(runner));
  handlers_.sound = std::make_shared<SoundHandler>(std::make_shared<QtSoundPlayer>());
  handlers_.loginItem = std::make_shared<LoginItemHandler>(
      std::make_shared<XdgAutostartLoginItem>(zmkit::XdgAutostartEntry::forProcess(
          QProcessEnvironment::systemEnvironment(), executablePath)));
}

// The tools still running for the host's channels end with it. Their pool threads then answer
// channel calls nobody waits for any more: those answers are dropped here, while the event
// queue may still be touched, instead of while the application itself is taken down.
LinuxHost::~LinuxHost() {
  endRunningPrograms();
  hostPool().waitForDone(kToolsEndWaitMs);
  QCoreApplication::removePostedEvents(nullptr);
}

}  // namespace zt::host
