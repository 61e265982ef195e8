#pragma once

#include <QList>
#include <optional>

#include "shared/metrics/metrics_snapshot.h"

namespace zt::app {

// The live metrics: the latest sample and four histories of at most 720 entries, oldest
// first, that grow together. A published list is never changed afterwards.
struct MetricsStreamState {
  std::optional<MetricsSnapshot> current;
  QList<double> cpuHistory;
  QList<double> memoryHistory;    // percent
  QList<double> uploadHistory;    // bytes per second
  QList<double> downloadHistory;  // bytes per second
};

// The state after one more sample.
MetricsStreamState withSample(const MetricsStreamState& state, const MetricsSnapshot& sample);

}  // namespace zt::app
