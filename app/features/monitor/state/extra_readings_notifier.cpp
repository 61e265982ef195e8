#include "features/monitor/state/extra_readings_notifier.h"

#include "shared/metrics/history.h"

namespace zt::app::monitor {

void ExtraReadingsNotifier::record(const ExtraReadings& readings) {
  ExtraReadingsState next;
  next.latest = readings;
  next.gpuHistory = readings.gpuLoad
                        ? appendCapped(state_.gpuHistory, static_cast<double>(*readings.gpuLoad))
                        : state_.gpuHistory;
  state_ = std::move(next);
  emit stateChanged();
}

}  // namespace zt::app::monitor
