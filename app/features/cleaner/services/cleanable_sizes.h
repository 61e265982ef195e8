#pragma once

#include <QMap>
#include <QString>

#include "features/cleaner/models/maintenance_action.h"
#include "features/cleaner/services/cache_file_system.h"

namespace zt::app::cleaner {

// The bytes a maintenance action would free, by action. An action is listed only where
// it applies: the package cache when a package manager keeps one, old snap revisions when
// snapd is installed.
using CleanableSizes = QMap<MaintenanceActionType, qint64>;

// Reads the Linux package caches and snapd's revisions below `systemRoot` ("/" on a real
// system) without running anything and without root: the downloaded packages of apt, dnf,
// zypper and pacman, and the snap files of revisions other than the one each snap's
// "current" link names.
CleanableSizes measureLinuxCleanable(const CacheFileSystem& files, const QString& systemRoot);

}  // namespace zt::app::cleaner
