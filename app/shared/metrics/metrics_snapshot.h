#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "bridge/records.h"

namespace zt::app {

// One sample of the live metrics: processor, memory and network figures as the core
// reported them, and when its answer arrived.
struct MetricsSnapshot {
  double cpuUsage = 0;  // percent, 0 to 100 as reported
  QList<double> perCoreUsage;
  qint64 memoryUsed = 0;
  qint64 memoryTotal = 0;
  qint64 memoryFree = 0;
  qint64 swapUsed = 0;
  qint64 swapTotal = 0;
  qint64 uploadRate = 0;    // bytes per second
  qint64 downloadRate = 0;  // bytes per second
  qint64 totalSent = 0;     // since the computer started
  qint64 totalReceived = 0;
  QString interfaceName;
  QDateTime timestamp;
};

// The snapshot of a core answer that arrived at `at`; unsigned figures above the signed
// range hold at the largest signed value.
MetricsSnapshot metricsSnapshotFrom(const DetailedMetricsData& data, const QDateTime& at);

// Used memory as a percentage of the total; 0 when the total is below 1.
double memoryPercent(qint64 used, qint64 total);

}  // namespace zt::app
