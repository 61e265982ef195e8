#pragma once

#include <QDateTime>
#include <optional>

#include "core/preferences/setting_readers.h"

namespace zt::app::dashboard {

// Whether the schedule wants a smart scan now: never when off; at once without a last scan
// or with one in the future (the clock was set back); else once the interval has passed.
bool isScanDue(AutoScanSchedule schedule, const std::optional<QDateTime>& lastScan,
               const QDateTime& now);

// When the schedule runs the next scan: the last one (or now) plus the interval, never
// before now; none when the schedule is off.
std::optional<QDateTime> nextScheduledScan(AutoScanSchedule schedule,
                                           const std::optional<QDateTime>& lastScan,
                                           const QDateTime& now);

}  // namespace zt::app::dashboard
