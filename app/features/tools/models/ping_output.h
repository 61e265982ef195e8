#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app::tools {

// One echo request: a reply with its latency, or a time-out.
struct PingResult {
  std::optional<double> latencyMs;
  bool isTimeout = false;

  bool isReply() const { return !isTimeout && latencyMs.has_value(); }
  bool operator==(const PingResult&) const = default;
};

struct PingStats {
  double minMs = 0;
  double avgMs = 0;
  double maxMs = 0;
  double lossPercent = 0;
  int sent = 0;
  int received = 0;
  bool operator==(const PingStats&) const = default;
};

// The latency a line of `ping` output reports, in milliseconds: a word directly followed by
// "=" or "<", the number and "ms" ("time=14.1 ms", "time<1ms"). A spaced "=" never counts,
// so a summary line "min/avg/max = 1/2/3 ms" gives none.
std::optional<double> pingLatencyMs(const QString& line);
// What a trimmed line of standard output says: a reply, a time-out or nothing.
std::optional<PingResult> parsePingLine(const QString& line);
PingStats pingStats(const QList<PingResult>& results);
// The arguments of `ping`: "-c <count>" when count > 0, "-i 1.0", "--" and the host.
QStringList pingArguments(const QString& host, int count);

}  // namespace zt::app::tools
