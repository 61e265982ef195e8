#pragma once

#include <QList>
#include <optional>

#include "features/cleaner/services/cleaner_feedback.h"

namespace zt::app::cleaner {

// Junk above this many bytes turns the cleaner's sub-score to a warning.
inline constexpr qint64 kJunkWarningBytes = 524288000;
// Junk bytes at which the cleaner's sub-score metric is full.
inline constexpr qint64 kJunkMetricFullBytes = 5368709120;

// The sub-scores after a scan that found `junkBytes`: the cleaner's from the junk, the
// performance one from the disk use in percent when that is known; the others unchanged.
QList<HealthSubScore> subScoresAfterScan(const QList<HealthSubScore>& current, qint64 junkBytes,
                                         std::optional<double> diskUsePercent);

// The sub-scores after a clean: the cleaner's becomes healthy with metric 0.
QList<HealthSubScore> subScoresAfterClean(const QList<HealthSubScore>& current);

}  // namespace zt::app::cleaner
