#include "shared/metrics/metrics_snapshot.h"

#include "shared/utils/saturating.h"

namespace zt::app {

MetricsSnapshot metricsSnapshotFrom(const DetailedMetricsData& data, const QDateTime& at) {
  MetricsSnapshot snapshot;
  snapshot.cpuUsage = data.cpu().usage();
  snapshot.perCoreUsage = data.cpu().perCore();
  const MemoryMetricsData& memory = data.memory();
  snapshot.memoryTotal = saturatedSigned(memory.total());
  snapshot.memoryUsed = saturatedSigned(memory.used());
  snapshot.memoryFree = saturatedSigned(memory.free());
  snapshot.swapUsed = saturatedSigned(memory.swapUsed());
  snapshot.swapTotal = saturatedSigned(memory.swapTotal());
  const NetworkIoData& network = data.network();
  snapshot.uploadRate = saturatedSigned(network.sentPerSecond());
  snapshot.downloadRate = saturatedSigned(network.receivedPerSecond());
  snapshot.totalSent = saturatedSigned(network.sentTotal());
  snapshot.totalReceived = saturatedSigned(network.receivedTotal());
  snapshot.interfaceName = network.interfaceName();
  snapshot.timestamp = at;
  return snapshot;
}

double memoryPercent(qint64 used, qint64 total) {
  if (total < 1) return 0;
  return static_cast<double>(used) / static_cast<double>(total) * 100.0;
}

}  // namespace zt::app
