#include "macos/ps_output.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "channels/result_map.h"
#include "platform/tool_deadlines.h"

namespace zt::host::macos {

std::optional<qint64> parsePsResidentBytes(const QByteArray& output) {
  const QString text = trimmedUtf8(output);
  static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
  if (!integer.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const qint64 kib = text.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return kib * 1024;
}

std::optional<double> parsePsCpuPercent(const QByteArray& output) {
  const QString text = trimmedUtf8(output);
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<double> parsePsStartTime(const QByteArray& output, const QTimeZone& zone) {
  QString text = trimmedUtf8(output);
  if (text.isEmpty()) return std::nullopt;
  // One left-to-right pass turning each pair of spaces into one, as the day of month is
  // padded ("Mar  5").
  text.replace(QStringLiteral("  "), QStringLiteral(" "));
  const QDateTime parsed = QLocale::c().toDateTime(text, QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
  if (!parsed.isValid()) return std::nullopt;
  const QDateTime local(parsed.date(), parsed.time(), zone);
  if (!local.isValid()) return std::nullopt;
  return local.toMSecsSinceEpoch() / 1000.0;
}

namespace {
QByteArray psColumn(CommandRunner& runner, qint64 pid, const char* column) {
  const CommandOutput output = runner.run(QStringLiteral("/bin/ps"),
                                          {QStringLiteral("-p"), QString::number(pid),
                                           QStringLiteral("-o"), QString::fromLatin1(column)},
                                          std::nullopt, deadline::kSmallTool);
  return output.started ? output.standardOutput : QByteArray();
}
}  // namespace

qint64 processMemory(CommandRunner& runner, qint64 pid) {
  return parsePsResidentBytes(psColumn(runner, pid, "rss=")).value_or(0);
}

double processCpu(CommandRunner& runner, qint64 pid) {
  return parsePsCpuPercent(psColumn(runner, pid, "%cpu=")).value_or(0);
}

double processStartTime(CommandRunner& runner, qint64 pid, const QTimeZone& zone) {
  return parsePsStartTime(psColumn(runner, pid, "lstart="), zone).value_or(0);
}

}  // namespace zt::host::macos
