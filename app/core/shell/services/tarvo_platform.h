#pragma once

#include <QString>

namespace zt::app {

// The system whose command logic the pages run; decided once for the process.
enum class TarvoPlatform { macOS, windows, linux };

TarvoPlatform currentPlatform();

// The platform argument of the catalogue's platform-dependent texts: "macos", "windows" or
// "linux".
QString platformTextArgument();

}  // namespace zt::app
