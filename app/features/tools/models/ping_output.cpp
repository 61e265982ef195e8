#include "features/tools/models/ping_output.h"

#include <QRegularExpression>
#include <type_traits>

#include "core/shell/services/tarvo_platform.h"

namespace zt::app::tools {
namespace {

// The first group of the pattern's first match in `text`, read as a number.
template <typename Number>
std::optional<Number> numberIn(const QRegularExpression& pattern, const QString& text) {
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  Number value;
  if constexpr (std::is_integral_v<Number>) {
    value = match.captured(1).toInt(&ok);
  } else {
    value = match.captured(1).toDouble(&ok);
  }
  return ok ? std::optional<Number>(value) : std::nullopt;
}

}  // namespace

std::optional<double> pingLatencyMs(const QString& line) {
  static const QRegularExpression reply(QStringLiteral(R"([^\s=<]+[=<](\d+\.?\d*)\s*ms)"),
                                        QRegularExpression::CaseInsensitiveOption);
  return numberIn<double>(reply, line);
}

std::optional<PingResult> parsePingLine(const QString& line) {
  static const QRegularExpression timeout(
      QStringLiteral("Request timeout|request timed out|100% packet loss|"
                     "Destination Host Unreachable|no answer yet"),
      QRegularExpression::CaseInsensitiveOption);
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  if (const std::optional<double> latency = pingLatencyMs(trimmed)) {
    return PingResult{latency, false};
  }
  if (timeout.match(trimmed).hasMatch()) return PingResult{std::nullopt, true};
  return std::nullopt;
}

std::optional<int> pingSequence(const QString& line) {
  static const QRegularExpression sequence(QStringLiteral(R"(icmp_seq[= ](\d+))"));
  return numberIn<int>(sequence, line);
}

std::optional<int> pingTransmitted(const QString& line) {
  static const QRegularExpression summary(
      QStringLiteral(R"(^(\d+) packets transmitted, \d+ (packets )?received)"));
  return numberIn<int>(summary, line.trimmed());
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

QStringList pingArguments(const QString& host, int count, TarvoPlatform platform) {
  QStringList arguments;
  if (platform == TarvoPlatform::linux) arguments << QStringLiteral("-O");
  if (count > 0) arguments << QStringLiteral("-c") << QString::number(count);
  arguments << QStringLiteral("-i") << QStringLiteral("1.0") << QStringLiteral("--") << host;
  return arguments;
}

bool PingTally::take(const QString& line) {
  if (const std::optional<int> transmitted = pingTransmitted(line)) {
    const int unreported = *transmitted - counted_;
    for (int i = 0; i < unreported; ++i) append(PingResult{std::nullopt, true}, std::nullopt);
    return unreported > 0;
  }
  const std::optional<PingResult> result = parsePingLine(line);
  if (!result) return false;
  const std::optional<int> sequence = pingSequence(line);
  const qsizetype known = sequence ? sequences_.lastIndexOf(sequence) : -1;
  if (known < 0) {
    append(*result, sequence);
    return true;
  }
  if (results_.at(known).isReply() || !result->isReply()) return false;
  results_[known] = *result;
  return true;
}

void PingTally::append(const PingResult& result, std::optional<int> sequence) {
  ++counted_;
  results_.append(result);
  sequences_.append(sequence);
  if (results_.size() > limit_) {
    const qsizetype extra = results_.size() - limit_;
    results_.remove(0, extra);
    sequences_.remove(0, extra);
  }
}

}  // namespace zt::app::tools
