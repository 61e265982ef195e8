#include "shared/metrics/history.h"

#include <algorithm>

namespace zt::app {

QList<double> appendCapped(const QList<double>& list, double value, qsizetype capacity) {
  QList<double> next;
  const qsizetype keep = std::min(list.size(), std::max<qsizetype>(capacity - 1, 0));
  next.reserve(keep + 1);
  next.append(list.mid(list.size() - keep));
  next.append(value);
  return next;
}

}  // namespace zt::app
