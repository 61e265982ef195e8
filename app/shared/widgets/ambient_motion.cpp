#include "shared/widgets/ambient_motion.h"

#include <QWindow>

namespace zt::app {

bool AmbientMotion::runs(bool enabled, int applicationState, int visibility,
                         bool animationsDisabled) {
  if (!enabled || animationsDisabled) return false;
  const bool applicationShown =
      applicationState == Qt::ApplicationActive || applicationState == Qt::ApplicationInactive;
  const bool windowShown = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
  return applicationShown && windowShown;
}

}  // namespace zt::app
