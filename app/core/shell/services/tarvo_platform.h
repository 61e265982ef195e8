#pragma once

namespace zt::app {

// The system whose command logic the pages run; decided once for the process.
enum class TarvoPlatform { macOS, windows, linux };

TarvoPlatform currentPlatform();

}  // namespace zt::app
