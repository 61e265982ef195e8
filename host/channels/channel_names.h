#pragma once

#include <QString>

namespace zt::host::channel {

inline const QString kSplash = QStringLiteral("zelmor/native_splash");
inline const QString kWifi = QStringLiteral("zelmor_tarvo/wifi");
inline const QString kMaintenance = QStringLiteral("zelmor_tarvo/maintenance");
inline const QString kBackgroundApps = QStringLiteral("zelmor_tarvo/background_apps");
inline const QString kDiskUtility = QStringLiteral("zelmor_tarvo/disk_utility");
inline const QString kSound = QStringLiteral("zelmor_tarvo/sound");
inline const QString kLoginItem = QStringLiteral("zelmor_tarvo/login_item");
inline const QString kAppMenu = QStringLiteral("zelmor_tarvo/app_menu");

}  // namespace zt::host::channel
