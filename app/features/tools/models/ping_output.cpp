#include "features/tools/models/ping_output.h"

#include <QRegularExpression>

namespace zt::app::tools {

std::optional<double> pingLatencyMs(const QString& line) {
  static const QRegularExpression reply(QStringLiteral(R"([^\s=<]+[=<](\d+\.?\d*)\s*ms)"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = reply.match(line);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = match.captured(1).toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<PingResult> parsePingLine(const QString& line) {
  static const QRegularExpression timeout(
      QStringLiteral("Request timeout|request timed out|100% packet loss|"
                     "Destination Host Unreachable"),
      QRegularExpression::CaseInsensitiveOption);
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  if (const std::optional<double> latency = pingLatencyMs(trimmed)) {
    return PingResult{latency, false};
  }
  if (timeout.match(trimmed).hasMatch()) return PingResult{std::nullopt, true};
  return std::nullopt;
}

PingStats pingStats(const QList<PingResult>& results) {
  PingStats stats;
  stats.sent = static_cast<int>(results.size());
  if (stats.sent == 0) return stats;
  double sum = 0;
  for (const PingResult& result : results) {
    if (!result.isReply()) continue;
    const double latency = *result.latencyMs;
    stats.minMs = stats.received == 0 ? latency : std::min(stats.minMs, latency);
    stats.maxMs = stats.received == 0 ? latency : std::max(stats.maxMs, latency);
    sum += latency;
    ++stats.received;
  }
  stats.lossPercent = double(stats.sent - stats.received) / stats.sent * 100.0;
  if (stats.received > 0) stats.avgMs = sum / stats.received;
  return stats;
}

QStringList pingArguments(const QString& host, int count) {
  QStringList arguments;
  if (count > 0) arguments << QStringLiteral("-c") << QString::number(count);
  arguments << QStringLiteral("-i") << QStringLiteral("1.0") << QStringLiteral("--") << host;
  return arguments;
}

}  // namespace zt::app::tools
