#include "window/application_identity.h"

#include <QGuiApplication>

// Both names are the build's (the top CMakeLists.txt), which writes them into the desktop
// entry too.
#ifndef ZT_DESKTOP_ID
#error "ZT_DESKTOP_ID is defined by the build"
#endif
#ifndef ZT_WINDOW_CLASS
#error "ZT_WINDOW_CLASS is defined by the build"
#endif

namespace zt::host {

QString desktopId() { return QStringLiteral(ZT_DESKTOP_ID); }

QString windowClass() { return QStringLiteral(ZT_WINDOW_CLASS); }

void applyApplicationIdentity() {
  QGuiApplication::setApplicationName(windowClass());
  QGuiApplication::setDesktopFileName(desktopId());
}

}  // namespace zt::host
