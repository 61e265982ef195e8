#include "channels/app_menu.h"

#include "channels/channel_names.h"

namespace zt::host {

void AppMenu::showAboutPanel() {
  messenger_.invokeMethod(channel::kAppMenu, QStringLiteral("showAbout"), QVariant(), {},
                          zmkit::MethodMessenger::kNoLimit);
}

}  // namespace zt::host
