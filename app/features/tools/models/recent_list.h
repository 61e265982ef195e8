#pragma once

#include <QStringList>

namespace zt::app::tools {

// The recent entries after using `entry`: it moves to the front without a duplicate, and
// only the first `limit` entries stay.
inline QStringList withRecent(QStringList recent, const QString& entry, int limit = 5) {
  recent.removeAll(entry);
  recent.prepend(entry);
  if (recent.size() > limit) recent.resize(limit);
  return recent;
}

}  // namespace zt::app::tools
