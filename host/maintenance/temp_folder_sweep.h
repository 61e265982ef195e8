#pragma once

#include <sys/types.h>

#include <QString>
#include <QVariantMap>
#include <chrono>

namespace zt::host {

// What one sweep of the temporary folder did with the entries it owns.
struct TempSweep {
  qint64 removed = 0;
  // Left in place: touched within the last day, a socket or pipe, a session's runtime
  // folder, or a folder holding a socket.
  qint64 skipped = 0;
  qint64 notRemoved = 0;  // tried and failed
};

// Removes the direct entries of `folder` that belong to `owner` and that nothing below has
// changed since `cutoff`. Entries of other users are not looked at; links are removed as
// links, never followed.
TempSweep sweepTempFolder(const QString& folder, uid_t owner,
                          std::chrono::system_clock::time_point cutoff);

// The maintenance reply of a sweep: "tempItemsCleared" with the three counts, or
// "failed" when the folder cannot be listed.
QVariantMap clearTempFiles(const QString& folder, uid_t owner,
                           std::chrono::system_clock::time_point now);

}  // namespace zt::host
