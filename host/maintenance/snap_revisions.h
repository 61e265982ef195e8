#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zt::host {

// One revision snapd keeps for a rollback.
struct SnapRevision {
  QString name;
  QString revision;
  bool operator==(const SnapRevision&) const = default;
};

// The disabled revisions in the output of `snap list --all`. The table is read strictly:
// the header must be the one snapd writes and every row must have its six columns with a
// valid snap name and revision; anything else gives nullopt, so nothing is removed on a
// guess.
std::optional<QList<SnapRevision>> disabledSnapRevisions(const QString& listing);

}  // namespace zt::host
