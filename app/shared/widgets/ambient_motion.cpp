#include "shared/widgets/ambient_motion.h"

#include <QWindow>
#include <cmath>

namespace zt::app {

bool AmbientMotion::runs(bool enabled, int applicationState, int visibility,
                         bool animationsDisabled) {
  if (!enabled || animationsDisabled) return false;
  const bool applicationShown =
      applicationState == Qt::ApplicationActive || applicationState == Qt::ApplicationInactive;
  const bool windowShown = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
  return applicationShown && windowShown;
}

double AmbientMotion::nextTurn(double turn) {
  const double step = std::floor(turn * kStepsPerTurn + 1e-9) + 1;
  const double next = step / kStepsPerTurn;
  return next >= 1 ? next - std::floor(next) : next;
}

}  // namespace zt::app
