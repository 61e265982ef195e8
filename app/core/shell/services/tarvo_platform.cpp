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

QString platformTextArgument() {
  switch (currentPlatform()) {
    case TarvoPlatform::macOS:
      return QStringLiteral("macos");
    case TarvoPlatform::windows:
      return QStringLiteral("windows");
    case TarvoPlatform::linux:
      return QStringLiteral("linux");
  }
  return QStringLiteral("linux");
}

}  // namespace zt::app
