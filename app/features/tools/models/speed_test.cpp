#include "features/tools/models/speed_test.h"

#include <algorithm>

namespace zt::app::tools {

double speedMbps(qint64 bytes, qint64 elapsedMs) {
  const double seconds = double(elapsedMs) / 1000.0;
  if (seconds <= 0) return 0;
  return double(bytes) * 8.0 / (seconds * 1'000'000.0);
}

int medianLatencyMs(QList<int> samples) {
  if (samples.isEmpty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples.at(samples.size() / 2);
}

QList<SpeedTestResult> withSpeedResult(QList<SpeedTestResult> history,
                                       const SpeedTestResult& result) {
  history.append(result);
  if (history.size() > kSpeedHistoryLimit) history.remove(0, history.size() - kSpeedHistoryLimit);
  return history;
}

}  // namespace zt::app::tools
