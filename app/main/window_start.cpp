#include "main/window_start.h"

#include <QQuickWindow>
#include <QTimer>

#include "core/shell/window_bounds_saver.h"
#include "core/shell/window_config.h"
#include "core/shell/window_manager.h"
#include "core/startup/window_ready_gate.h"
#include "main/app_services.h"

namespace zt::app {

void startWindow(QQuickWindow& window, WindowReadyGate& gate, AppServices& services,
                 int fallbackMilliseconds) {
  auto manager = std::make_shared<QtWindowManager>(&window);
  WindowConfig::initialize(*manager);
  WindowConfig::whenReady(&gate, [&gate] { gate.open(); });
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window,
      [manager, &services] {
        services.applyServiceSwitches();
        WindowConfig::showMainWindow(*manager);
      },
      Qt::SingleShotConnection);
  QTimer::singleShot(fallbackMilliseconds, &window,
                     [manager] { WindowConfig::showMainWindow(*manager); });
  new WindowBoundsSaver(window, services.windowBounds());
}

}  // namespace zt::app
