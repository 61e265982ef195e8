#include "features/security/services/security_desktop.h"

#include <QClipboard>
#include <QGuiApplication>

#include "services/desktop_opener.h"

namespace zt::app::security {

void SystemSecurityDesktop::copy(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void SystemSecurityDesktop::openLink(const QUrl& link) {
  kit::DesktopOpener::current().openUrl(link);
}

}  // namespace zt::app::security
