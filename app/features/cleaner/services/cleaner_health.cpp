#include "features/cleaner/services/cleaner_health.h"

#include <algorithm>

namespace zt::app::cleaner {

QList<HealthSubScore> subScoresAfterScan(const QList<HealthSubScore>& current, qint64 junkBytes,
                                         std::optional<double> diskUsePercent) {
  QList<HealthSubScore> next = current;
  for (HealthSubScore& sub : next) {
    if (sub.category == HealthCategory::cleaner) {
      sub.status = junkBytes <= kJunkWarningBytes ? HealthStatus::healthy : HealthStatus::warning;
      sub.metricValue = std::clamp(static_cast<double>(junkBytes) / kJunkMetricFullBytes, 0.0, 1.0);
    } else if (sub.category == HealthCategory::performance && diskUsePercent) {
      sub.status = *diskUsePercent > 85.0 ? HealthStatus::warning : HealthStatus::healthy;
      sub.metricValue = std::clamp(*diskUsePercent / 100.0, 0.0, 1.0);
    }
  }
  return next;
}

QList<HealthSubScore> subScoresAfterClean(const QList<HealthSubScore>& current) {
  QList<HealthSubScore> next = current;
  for (HealthSubScore& sub : next) {
    if (sub.category == HealthCategory::cleaner) {
      sub = HealthSubScore{HealthCategory::cleaner, HealthStatus::healthy, 0.0};
    }
  }
  return next;
}

}  // namespace zt::app::cleaner
