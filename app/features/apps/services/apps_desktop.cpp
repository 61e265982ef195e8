#include "features/apps/services/apps_desktop.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/shell/services/permission_service.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::apps {

void SystemAppsDesktop::open(const QString& path) { platform_utils::openFile(path); }

void SystemAppsDesktop::reveal(const QString& path) { platform_utils::revealInFileManager(path); }

void SystemAppsDesktop::copy(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void SystemAppsDesktop::openFullDiskAccess() {
  PermissionService::openPermissionSettings(TarvoPermission::fullDiskAccess);
}

}  // namespace zt::app::apps
