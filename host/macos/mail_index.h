#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

namespace zt::host::macos {

// Removes Mail's envelope index (the database and its -shm and -wal companions) so that
// Mail rebuilds it. Refuses while Mail runs, and removes the three files together or not
// at all: they are first set aside by rename, and put back when any of them cannot be.
QVariantMap rebuildMailIndex(const QString& home, const std::function<bool()>& mailIsRunning);

}  // namespace zt::host::macos
