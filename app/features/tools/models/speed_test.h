#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

namespace zt::app::tools {

enum class SpeedTestPhase { idle, latency, download, upload, complete };

// A phase that did not complete has no figure: None, never a measured zero.
struct SpeedTestResult {
  std::optional<double> downloadMbps;
  std::optional<double> uploadMbps;
  std::optional<int> latencyMs;
  QDateTime timestamp;  // local time of completion
  bool operator==(const SpeedTestResult&) const = default;
};

inline constexpr qint64 kSpeedDownloadBytes = 10'000'000;
inline constexpr qint64 kSpeedUploadBytes = 5'000'000;
inline constexpr int kSpeedHistoryLimit = 10;

// Megabits per second for `bytes` moved in `elapsedMs` whole milliseconds; 0 without time.
double speedMbps(qint64 bytes, qint64 elapsedMs);
// The sample at count / 2 of the sorted samples (the upper middle one); 0 without samples.
int medianLatencyMs(QList<int> samples);
// The history with `result` appended, keeping the newest ten.
QList<SpeedTestResult> withSpeedResult(QList<SpeedTestResult> history,
                                       const SpeedTestResult& result);

}  // namespace zt::app::tools
