#include "theme/desktop_tokens.h"

namespace zt::kit {

namespace {

QColor blackAt(double alpha) {
  QColor colour(Qt::black);
  colour.setAlphaF(static_cast<float>(alpha));
  return colour;
}

}  // namespace

QList<ZmShadowSpec> AppShadows::popover() { return {{blackAt(0.10), 0, 2, 8}}; }

QList<ZmShadowSpec> AppShadows::modal() {
  return {{blackAt(0.20), 0, 4, 16}, {blackAt(0.06), 0, 2, 4}};
}

}  // namespace zt::kit
