#include "features/monitor/services/metrics_export.h"

#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <cmath>
#include <stdexcept>

namespace zt::app::monitor {
namespace {

const QString kStamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString escapeCsv(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
      !text.contains(QLatin1Char('\n'))) {
    return text;
  }
  QString doubled = text;
  doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString optionalFixed(const std::optional<double>& value, int decimals, const QString& unit) {
  return value ? fixedDecimals(*value, decimals) + unit : QStringLiteral("N/A");
}

QString historyHeading(const QString& name, qsizetype count) {
  return QStringLiteral("## %1 History (last %2 data points)").arg(name).arg(count);
}

void appendHistory(QStringList& lines, const QString& name, const QString& column,
                   const QList<double>& values) {
  lines << QString() << historyHeading(name, values.size()) << QStringLiteral("Index,") + column;
  for (qsizetype i = 0; i < values.size(); ++i) {
    lines << QString::number(i) + QLatin1Char(',') + fixedDecimals(values[i], 1);
  }
}

QString systemRow(const MetricsSnapshot& sample) {
  return QStringList{sample.timestamp.toString(kStamp),
                     fixedDecimals(sample.cpuUsage, 1),
                     exportBytes(sample.memoryUsed),
                     exportBytes(sample.memoryTotal),
                     fixedDecimals(memoryPercent(sample.memoryUsed, sample.memoryTotal), 1),
                     exportBytes(sample.uploadRate),
                     exportBytes(sample.downloadRate),
                     csvTextCell(sample.interfaceName)}
      .join(QLatin1Char(','));
}

QString processRow(const ProcessEntry& process) {
  return QStringList{csvTextCell(process.name),
                     QString::number(process.pid),
                     optionalFixed(process.cpuPercent, 1, QString()),
                     exportBytes(process.memoryBytes),
                     csvTextCell(process.status),
                     csvTextCell(process.user)}
      .join(QLatin1Char(','));
}

QString diskRow(const DiskHealthEntry& disk) {
  const QString hours =
      disk.powerOnHours ? QString::number(*disk.powerOnHours) : QStringLiteral("N/A");
  return QStringList{csvTextCell(disk.name),
                     csvTextCell(disk.model),
                     csvTextCell(disk.kind),
                     diskCapacityText(disk.capacity),
                     csvTextCell(disk.health),
                     optionalFixed(disk.temperature, 0, QStringLiteral(" C")),
                     hours,
                     optionalFixed(disk.wear, 1, QString())}
      .join(QLatin1Char(','));
}

}  // namespace

QString fixedDecimals(double value, int decimals) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  if (std::fabs(value) >= 1e21) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
  }
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;  // ties away from zero
  return QString::number(rounded, 'f', decimals);
}

QString exportBytes(qint64 bytes) {
  const QString kilo = QStringLiteral(" KB");
  if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" B");
  if (bytes < 1048576) return fixedDecimals(bytes / 1024.0, 1) + kilo;
  if (bytes >= 1073741824) return fixedDecimals(bytes / 1073741824.0, 2) + QStringLiteral(" GB");
  return fixedDecimals(bytes / 1048576.0, 1) + QStringLiteral(" MB");
}

QString csvTextCell(const QString& text) {
  static const QString formulaStarts = QStringLiteral("=+-@");
  if (!text.isEmpty() && formulaStarts.contains(text.front())) {
    return escapeCsv(QLatin1Char('\'') + text);
  }
  return escapeCsv(text);
}

QString metricsExportFileName(const QDateTime& now) {
  return QStringLiteral("metrics_") + now.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
         QStringLiteral(".csv");
}

QString metricsExportText(const MetricsExportInput& input, const QDateTime& now) {
  QStringList lines;
  lines << QStringLiteral("# Zelmor Tarvo: System Metrics Export")
        << QStringLiteral("# Generated: ") + now.toString(kStamp) << QString()
        << QStringLiteral("## System Metrics")
        << QStringLiteral(
               "Timestamp,CPU %,Memory Used,Memory Total,Memory %,Upload/s,Download/s,Interface");
  if (input.current) lines << systemRow(*input.current);
  appendHistory(lines, QStringLiteral("CPU"), QStringLiteral("CPU %"), input.cpuHistory);
  appendHistory(lines, QStringLiteral("Memory"), QStringLiteral("Memory %"), input.memoryHistory);

  lines << QString() << historyHeading(QStringLiteral("Network"), input.uploadHistory.size())
        << QStringLiteral("Index,Upload (bytes/s),Download (bytes/s)");
  for (qsizetype i = 0; i < input.uploadHistory.size(); ++i) {
    const QString download = i < input.downloadHistory.size()
                                 ? fixedDecimals(input.downloadHistory[i], 0)
                                 : QStringLiteral("0");
    lines << QStringLiteral("%1,%2,%3")
                 .arg(i)
                 .arg(fixedDecimals(input.uploadHistory[i], 0), download);
  }

  lines << QString() << QStringLiteral("## Process List (%1 processes)").arg(input.processes.size())
        << QStringLiteral("Name,PID,CPU %,Memory,Status,User");
  for (const ProcessEntry& process : input.processes) lines << processRow(process);

  lines << QString() << QStringLiteral("## Disk Health (%1 disks)").arg(input.disks.size())
        << QStringLiteral("Name,Model,Type,Capacity,Health,Temperature,Power-On Hours,Wear %");
  for (const DiskHealthEntry& disk : input.disks) lines << diskRow(disk);
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString MetricsExportService::exportDirectory() const {
  return documents_ + QStringLiteral("/ZelmorTarvo/exports");
}

QString MetricsExportService::exportSnapshot(const MetricsExportInput& input,
                                             const QDateTime& now) {
  const QString directory = exportDirectory();
  if (!QDir().mkpath(directory)) {
    throw MetricsFolderError(directory);
  }
  const QString path = directory + QLatin1Char('/') + metricsExportFileName(now);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error(file.errorString().toStdString());
  file.write(metricsExportText(input, now).toUtf8());
  if (!file.commit()) throw std::runtime_error(file.errorString().toStdString());
  return path;
}

}  // namespace zt::app::monitor
