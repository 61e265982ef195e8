#include "core/app_menu/app_menu_handler.h"

namespace zt::app {

AppMenuHandler::AppMenuHandler(zmkit::MethodMessenger& messenger, std::function<void()> showAbout)
    : messenger_(messenger) {
  messenger_.setHandler(kChannel,
                        [showAbout = std::move(showAbout)](const zmkit::MethodCall& call,
                                                           const zmkit::MethodResult& result) {
                          if (call.method == kShowAbout && showAbout) showAbout();
                          result.success();
                        });
}

AppMenuHandler::~AppMenuHandler() { messenger_.setHandler(kChannel, {}); }

}  // namespace zt::app
