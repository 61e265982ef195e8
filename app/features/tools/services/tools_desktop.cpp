#include "features/tools/services/tools_desktop.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/shell/services/notification_service.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::tools {

void SystemToolsDesktop::copy(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void SystemToolsDesktop::reveal(const QString& path) { platform_utils::revealInFileManager(path); }

void SystemToolsDesktop::notifySuccess(Text text) {
  NotificationService::instance().successOf(std::move(text));
}

void SystemToolsDesktop::notifyError(Text text) {
  NotificationService::instance().errorOf(std::move(text));
}

}  // namespace zt::app::tools
