#pragma once

#include <QString>

namespace zt::kit {

// The running operating system's short name, as texts and services name it: "macos",
// "windows" or "linux".
inline QString runningOsName() {
#if defined(Q_OS_MACOS)
  return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
  return QStringLiteral("windows");
#else
  return QStringLiteral("linux");
#endif
}

}  // namespace zt::kit
