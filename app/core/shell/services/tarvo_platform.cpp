#include "core/shell/services/tarvo_platform.h"

#include <QtGlobal>

namespace zt::app {

TarvoPlatform currentPlatform() {
#if defined(Q_OS_MACOS)
  return TarvoPlatform::macOS;
#elif defined(Q_OS_WIN)
  return TarvoPlatform::windows;
#else
  return TarvoPlatform::linux;
#endif
}

}  // namespace zt::app
