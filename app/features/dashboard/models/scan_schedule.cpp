#include "features/dashboard/models/scan_schedule.h"

namespace zt::app::dashboard {

bool isScanDue(AutoScanSchedule schedule, const std::optional<QDateTime>& lastScan,
               const QDateTime& now) {
  const std::optional<std::chrono::seconds> interval = autoScanInterval(schedule);
  if (!interval) return false;
  if (!lastScan || *lastScan > now) return true;
  return lastScan->secsTo(now) >= interval->count();
}

std::optional<QDateTime> nextScheduledScan(AutoScanSchedule schedule,
                                           const std::optional<QDateTime>& lastScan,
                                           const QDateTime& now) {
  const std::optional<std::chrono::seconds> interval = autoScanInterval(schedule);
  if (!interval) return std::nullopt;
  const QDateTime next = lastScan.value_or(now).addSecs(interval->count());
  return next < now ? now : next;
}

}  // namespace zt::app::dashboard
