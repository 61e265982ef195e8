#pragma once

#include <QString>

// The platform enumeration without its values, for headers that moc reads: moc knows the
// name of the Linux value as a predefined macro. Sources include
// core/shell/services/tarvo_platform.h for the values.
namespace zt::app {
enum class TarvoPlatform;
TarvoPlatform currentPlatform();
QString platformName(TarvoPlatform platform);
}  // namespace zt::app
