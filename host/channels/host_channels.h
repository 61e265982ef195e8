#pragma once

#include <memory>

#include "background_apps/background_apps_handler.h"
#include "disks/disk_utility_handler.h"
#include "login_item/login_item.h"
#include "maintenance/maintenance_handler.h"
#include "services/method_channel.h"
#include "sound/sound_handler.h"
#include "wifi/wifi_handler.h"

namespace zt::host {

// The handlers behind the host's channels.
struct HostHandlers {
  std::shared_ptr<WifiHandler> wifi;
  std::shared_ptr<MaintenanceHandler> maintenance;
  std::shared_ptr<BackgroundAppsHandler> backgroundApps;
  std::shared_ptr<DiskUtilityHandler> diskUtility;
  std::shared_ptr<SoundHandler> sound;
  std::shared_ptr<LoginItemHandler> loginItem;
};

// Installs the six handlers in the fixed order (Wi-Fi, maintenance, background
// applications, disk utility, sound, login item). Each refers to its handler weakly: once
// the handler is gone, a call is left unanswered and its caller gets "no answer". The
// application-menu channel has no handler on this side: the host calls App on it.
void installHostChannels(zmkit::MethodMessenger& messenger, const HostHandlers& handlers);

// The Linux implementation of every seam, wired into handlers.
class LinuxHost {
 public:
  explicit LinuxHost(QString executablePath);
  ~LinuxHost();
  const HostHandlers& handlers() const { return handlers_; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  HostHandlers handlers_;
};

}  // namespace zt::host
