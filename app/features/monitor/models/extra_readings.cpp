#include "features/monitor/models/extra_readings.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace zt::app::monitor {
namespace {

std::optional<qint64> firstNumber(const QString& text, const QRegularExpression& pattern) {
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const qint64 value = match.captured(1).toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

QList<qint64> allNumbers(const QString& text, const QRegularExpression& pattern) {
  QList<qint64> values;
  for (auto it = pattern.globalMatch(text); it.hasNext();) {
    bool ok = false;
    const qint64 value = it.next().captured(1).toLongLong(&ok);
    if (ok) values.append(value);
  }
  return values;
}

std::optional<qint64> pageCount(const QString& text, const QString& label) {
  return firstNumber(
      text, QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s+(\\d+)")));
}

}  // namespace

std::optional<MemoryBreakdown> parseVmStat(const QString& text) {
  static const QRegularExpression pageSizePattern(QStringLiteral("page size of (\\d+) bytes"));
  const std::optional<qint64> pageSize = firstNumber(text, pageSizePattern);
  if (!pageSize) return std::nullopt;
  const std::optional<qint64> anonymous = pageCount(text, QStringLiteral("Anonymous pages"));
  const qint64 purgeable = pageCount(text, QStringLiteral("Pages purgeable")).value_or(0);
  const std::optional<qint64> wired = pageCount(text, QStringLiteral("Pages wired down"));
  const std::optional<qint64> compressor =
      pageCount(text, QStringLiteral("Pages occupied by compressor"));
  const std::optional<qint64> fileBacked = pageCount(text, QStringLiteral("File-backed pages"));
  if (!anonymous || !fileBacked) return std::nullopt;
  MemoryBreakdown memory;
  memory.apps = std::clamp(*anonymous - purgeable, qint64{0}, *anonymous) * *pageSize;
  memory.cached = (purgeable + *fileBacked) * *pageSize;
  if (compressor) memory.compressed = *compressor * *pageSize;
  if (wired) memory.wired = *wired * *pageSize;
  return memory;
}

std::optional<qint64> parseIoregGpuLoad(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral("\"Device Utilization %\"\\s*=\\s*(\\d+)"));
  const QList<qint64> loads = allNumbers(text, pattern);
  if (loads.isEmpty()) return std::nullopt;
  return *std::max_element(loads.begin(), loads.end());
}

std::optional<qint64> parseAdapterWatts(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral("\"AdapterDetails\"\\s*=\\s*\\{[^}]*\"Watts\"\\s*=\\s*(\\d+)"));
  const std::optional<qint64> watts = firstNumber(text, pattern);
  return watts && *watts != 0 ? watts : std::nullopt;
}

std::optional<qint64> parseIoregBytesWritten(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("\"Bytes \\(Write\\)\"\\s*=\\s*(\\d+)"));
  const QList<qint64> counts = allNumbers(text, pattern);
  if (counts.isEmpty()) return std::nullopt;
  qint64 total = 0;
  for (qint64 count : counts) total += count;
  return total;
}

std::optional<CoreSplit> parseCoreSplit(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  const QStringList pieces = text.trimmed().split(blanks, Qt::SkipEmptyParts);
  if (pieces.size() < 2) return std::nullopt;
  bool performanceOk = false;
  bool efficiencyOk = false;
  const qint64 performance = pieces[0].toLongLong(&performanceOk);
  const qint64 efficiency = pieces[1].toLongLong(&efficiencyOk);
  if (!performanceOk || !efficiencyOk) return std::nullopt;
  return CoreSplit{performance, efficiency};
}

}  // namespace zt::app::monitor
