#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "features/tools/models/platform_kind.h"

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
// The echo sequence number a line names ("icmp_seq=3", "icmp_seq 7"), or none.
std::optional<int> pingSequence(const QString& line);
// The number of requests the closing summary says were sent ("10 packets transmitted, 7
// received, ..."), or none for any other line.
std::optional<int> pingTransmitted(const QString& line);
PingStats pingStats(const QList<PingResult>& results);
// The arguments of `ping`: "-c <count>" when count > 0, "-i 1.0", "--" and the host. On
// Linux "-O" comes first: iputils prints nothing for a lost reply without it.
QStringList pingArguments(const QString& host, int count,
                          TarvoPlatform platform = currentPlatform());

// The results of one run, each echo request counted once, the newest `limit` kept. A line
// naming a sequence number already counted only turns its time-out into a late reply (ping
// counts those as received); the closing summary adds a time-out for every request sent
// that no line reported, as iputils reports the last request's loss nowhere else.
class PingTally {
 public:
  explicit PingTally(int limit) : limit_(limit) {}
  // Takes one line of standard output; true when the results changed.
  bool take(const QString& line);
  const QList<PingResult>& results() const { return results_; }

 private:
  void append(const PingResult& result, std::optional<int> sequence);

  int limit_;
  QList<PingResult> results_;
  QList<std::optional<int>> sequences_;  // beside results_
  int counted_ = 0;                      // requests counted over the whole run
};

}  // namespace zt::app::tools
