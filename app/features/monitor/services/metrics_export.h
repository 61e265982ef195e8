#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

#include "features/monitor/models/disk_health_entry.h"
#include "features/monitor/models/process_entry.h"
#include "shared/metrics/metrics_snapshot.h"

namespace zt::app::monitor {

// What one export writes, taken from the monitor's states at the moment of the press.
struct MetricsExportInput {
  std::optional<MetricsSnapshot> current;
  QList<double> cpuHistory;
  QList<double> memoryHistory;
  QList<double> uploadHistory;
  QList<double> downloadHistory;
  QList<ProcessEntry> processes;  // in the core's order
  QList<DiskHealthEntry> disks;
};

// The export file's text: "#" header lines, then per section a "##" line, its column
// line and its rows, every line ending in a line feed.
QString metricsExportText(const MetricsExportInput& input, const QDateTime& now);

// "metrics_20250102_030405.csv" for the local time given.
QString metricsExportFileName(const QDateTime& now);

// A text cell: one that a spreadsheet would run as a formula (starting with =, +, - or @)
// gets a leading apostrophe; one holding a comma, a double quote or a line feed is quoted
// with its double quotes doubled.
QString csvTextCell(const QString& text);

// The export's sizes: B, KB and MB with one decimal, GB with two, no TB.
QString exportBytes(qint64 bytes);

// A number with a fixed count of decimals: ties away from zero, "NaN" for not a number,
// exponential notation from 1e21 on.
QString fixedDecimals(double value, int decimals);

// The export folder could not be made; `folder` names it.
struct MetricsFolderError : std::runtime_error {
  explicit MetricsFolderError(const QString& folder)
      : std::runtime_error("cannot create the folder " + folder.toStdString()), folder(folder) {}
  QString folder;
};

// Writes exports into `<documents>/ZelmorTarvo/exports`, creating the folders.
class MetricsExportService {
 public:
  explicit MetricsExportService(QString documents) : documents_(std::move(documents)) {}
  virtual ~MetricsExportService() = default;

  QString exportDirectory() const;
  // Writes the file, replacing one of the same name, and answers its path; throws
  // std::runtime_error when the folder cannot be made or the file cannot be written.
  virtual QString exportSnapshot(const MetricsExportInput& input, const QDateTime& now);

 private:
  QString documents_;
};

}  // namespace zt::app::monitor
