#include "features/security/services/security_desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace zt::app::security {

void SystemSecurityDesktop::copy(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void SystemSecurityDesktop::openLink(const QUrl& link) { QDesktopServices::openUrl(link); }

}  // namespace zt::app::security
