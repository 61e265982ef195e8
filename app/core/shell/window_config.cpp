#include "core/shell/window_config.h"

#include "core/shell/window_manager.h"
#include "services/method_channel.h"

namespace zt::app {

using zmkit::MethodMessenger;
using zmkit::MethodReply;
namespace {

bool gShown = false;
bool gReady = false;
bool gShowing = false;

WindowReadyNotice& notice() {
  static WindowReadyNotice instance;
  return instance;
}

void finishShowing() {
  gShowing = false;
  gShown = true;
  if (gReady) return;
  gReady = true;
  emit notice().ready();
}

}  // namespace

void WindowConfig::initialize(WindowManager& window) {
  window.ensureInitialized();
  window.setMinimumSize(kMinimumWidth, kMinimumHeight);
  window.setTitle(kTitle);
}

void WindowConfig::showMainWindow(WindowManager& window) {
  if (gShown || gShowing) return;
  gShowing = true;
  if (!window.show() || !window.focus()) {
    finishShowing();
    return;
  }
  // Any answer, including no handler or no answer, ends the call.
  MethodMessenger::shared().invokeMethod(kSplashChannel, QStringLiteral("remove"), QVariant(),
                                         [](const MethodReply&) { finishShowing(); });
}

bool WindowConfig::windowShown() { return gShown; }
bool WindowConfig::isReady() { return gReady; }

void WindowConfig::whenReady(QObject* receiver, std::function<void()> then) {
  if (gReady) {
    then();
    return;
  }
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection =
      QObject::connect(&notice(), &WindowReadyNotice::ready, receiver, [connection, then] {
        QObject::disconnect(*connection);
        then();
      });
}

void WindowConfig::saveBounds(const WindowManager& window, WindowBoundsStore& store) {
  const bool maximized = window.isMaximized();
  if (!maximized) store.setWindowBounds(window.bounds());
  store.setWindowMaximized(maximized);
}

void WindowConfig::resetForTest() {
  gShown = false;
  gReady = false;
  gShowing = false;
}

}  // namespace zt::app
