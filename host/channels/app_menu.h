#pragma once

#include "services/method_channel.h"

namespace zt::host {

// The application menu's About action: asks App to show its About dialog over the
// "zelmor_tarvo/app_menu" channel ("showAbout", no arguments, answer not awaited).
class AppMenu {
 public:
  explicit AppMenu(zmkit::MethodMessenger& messenger) : messenger_(messenger) {}
  void showAboutPanel();

 private:
  zmkit::MethodMessenger& messenger_;
};

}  // namespace zt::host
