#pragma once

#include <QList>

#include "core/records/health_score.h"

namespace zt::app::dashboard {

struct SmartScanResult;

inline constexpr qint64 kHundredMiB = 104'857'600;
inline constexpr qint64 kFiveHundredMiB = 524'288'000;
inline constexpr qint64 kOneGiB = 1'073'741'824;
inline constexpr qint64 kFiveGiB = 5'368'709'120;

// What a smart scan's health score is computed from.
struct HealthInputs {
  qint64 junkBytes = 0;
  int threats = 0;
  int issues = 0;
  double diskPercent = 0;
};

// 100 less the junk, threat, issue and disk penalties, within 0..100.
int healthScoreOf(const HealthInputs& inputs);

// The four parts of the shared health score after a smart scan, in the order cleaner,
// security, network, performance. An audit that failed leaves the security part unknown.
QList<records::HealthSubScore> healthSubScoresOf(const SmartScanResult& result);

}  // namespace zt::app::dashboard
