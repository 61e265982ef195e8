#pragma once

#include <QString>
#include <functional>

#include "services/method_channel.h"

namespace zt::app {

// Answers the host's application menu on "zelmor_tarvo/app_menu": "showAbout" shows the
// About dialog; any other method is answered with nothing. Installed for the life of the
// root application.
class AppMenuHandler {
 public:
  static inline const QString kChannel = QStringLiteral("zelmor_tarvo/app_menu");
  static inline const QString kShowAbout = QStringLiteral("showAbout");

  AppMenuHandler(zmkit::MethodMessenger& messenger, std::function<void()> showAbout);
  ~AppMenuHandler();
  AppMenuHandler(const AppMenuHandler&) = delete;
  AppMenuHandler& operator=(const AppMenuHandler&) = delete;

 private:
  zmkit::MethodMessenger& messenger_;
};

}  // namespace zt::app
