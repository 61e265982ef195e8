#pragma once

#include <QList>

namespace zt::app {

// One hour of samples at the monitor's 5-second pace.
inline constexpr qsizetype kHistoryCapacity = 720;

// A new list: `list` with `value` appended, its oldest entries dropped beyond the capacity.
// The given list is left as it was, so a published history never changes.
QList<double> appendCapped(const QList<double>& list, double value,
                           qsizetype capacity = kHistoryCapacity);

}  // namespace zt::app
