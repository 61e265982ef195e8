#pragma once

#include <QUrl>

#include "core/shell/services/tarvo_platform.h"

namespace zt::kit {
class DesktopOpener;
}

namespace zt::app {

enum class TarvoPermission { fullDiskAccess, accessibility, network };

// Opens the system's privacy settings pane of a permission. Only macOS has these panes;
// elsewhere nothing opens and the answer is false.
class PermissionService {
 public:
  static QUrl settingsAddress(TarvoPermission permission);
  static bool openPermissionSettings(TarvoPermission permission,
                                     TarvoPlatform platform = currentPlatform());
  static bool openSystemSettings(TarvoPlatform platform = currentPlatform());
};

}  // namespace zt::app
