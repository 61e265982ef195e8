#include "features/monitor/models/linux_readings.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace zt::app::monitor {
namespace {

// The "Key:   123 kB" lines as bytes.
QHash<QString, qint64> meminfoValues(const QString& text) {
  QHash<QString, qint64> values;
  static const QRegularExpression line(QStringLiteral("^([^:\\s]+):\\s+(\\d+)(\\s+kB)?\\s*$"),
                                       QRegularExpression::MultilineOption);
  for (auto it = line.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    bool ok = false;
    const qint64 value = match.captured(2).toLongLong(&ok);
    if (!ok) continue;
    values.insert(match.captured(1), match.captured(3).isEmpty() ? value : value * 1024);
  }
  return values;
}

}  // namespace

std::optional<MemoryBreakdown> parseMeminfo(const QString& text) {
  const QHash<QString, qint64> values = meminfoValues(text);
  const QString activeFile = QStringLiteral("Active(file)");
  const QString inactiveFile = QStringLiteral("Inactive(file)");
  if (!values.contains(QStringLiteral("AnonPages")) || !values.contains(activeFile) ||
      !values.contains(inactiveFile)) {
    return std::nullopt;
  }
  MemoryBreakdown memory;
  memory.apps = values.value(QStringLiteral("AnonPages"));
  memory.cached = values.value(activeFile) + values.value(inactiveFile);
  const QStringList wiredKeys = {QStringLiteral("Unevictable"), QStringLiteral("KernelStack"),
                                 QStringLiteral("PageTables"), QStringLiteral("SUnreclaim")};
  for (const QString& key : wiredKeys) {
    if (values.contains(key)) memory.wired = memory.wired.value_or(0) + values.value(key);
  }
  if (values.contains(QStringLiteral("Zswap")))
    memory.compressed = values.value(QStringLiteral("Zswap"));
  return memory;
}

std::optional<qint64> parseDiskstatsWritten(const QString& text, const QSet<QString>& devices) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  std::optional<qint64> total;
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList fields = line.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (fields.size() < 10 || !devices.contains(fields[2])) continue;
    bool ok = false;
    const qint64 sectors = fields[9].toLongLong(&ok);
    if (ok) total = total.value_or(0) + sectors * 512;
  }
  return total;
}

QList<int> parseCpuList(const QString& text) {
  QList<int> cpus;
  for (const QString& part : text.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList bounds = part.split(QLatin1Char('-'));
    bool firstOk = false;
    bool lastOk = true;
    const int first = bounds[0].toInt(&firstOk);
    const int last = bounds.size() == 2 ? bounds[1].toInt(&lastOk) : first;
    if (!firstOk || !lastOk || bounds.size() > 2 || last < first || last - first > 4096) return {};
    for (int cpu = first; cpu <= last; ++cpu) cpus.append(cpu);
  }
  return cpus;
}

}  // namespace zt::app::monitor
