#include "core/shell/services/permission_service.h"

#include "services/desktop_opener.h"

namespace zt::app {

QUrl PermissionService::settingsAddress(TarvoPermission permission) {
  static const char* const kPanes[] = {"Privacy_AllFiles", "Privacy_Accessibility",
                                       "Privacy_LocalNetwork"};
  return QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?") +
              QLatin1String(kPanes[static_cast<int>(permission)]));
}

bool PermissionService::openPermissionSettings(TarvoPermission permission, TarvoPlatform platform) {
  if (platform != TarvoPlatform::macOS) return false;
  return kit::DesktopOpener::current().openUrl(settingsAddress(permission));
}

bool PermissionService::openSystemSettings(TarvoPlatform platform) {
  return openPermissionSettings(TarvoPermission::fullDiskAccess, platform);
}

}  // namespace zt::app
