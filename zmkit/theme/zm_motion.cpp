#include "theme/zm_motion.h"

#include <QQmlEngine>

namespace zt::kit {

ZmMotion* ZmMotion::instance() {
  static ZmMotion* motion = new ZmMotion();
  return motion;
}

ZmMotion* ZmMotion::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
  return instance();
}

void ZmMotion::setAnimationsDisabled(bool disabled) {
  if (m_disabled == disabled) return;
  m_disabled = disabled;
  emit animationsDisabledChanged();
}

}  // namespace zt::kit
