#pragma once

#include <QString>

namespace zt::app {

// The system whose command logic the pages run; decided once for the process.
enum class TarvoPlatform { macOS, windows, linux };

TarvoPlatform currentPlatform();
// The platform's name as the catalogue's platform selects and the login item take it:
// "macos", "windows" or "linux".
QString platformName(TarvoPlatform platform = currentPlatform());

}  // namespace zt::app
