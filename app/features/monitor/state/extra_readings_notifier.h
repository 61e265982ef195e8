#pragma once

#include <QList>
#include <QObject>
#include <optional>

#include "features/monitor/models/extra_readings.h"

namespace zt::app::monitor {

// The latest extra readings and the GPU loads of the last hour of readings that had one
// (at most 720, oldest first). Kept for the whole run; grows only while the monitor page
// records readings.
struct ExtraReadingsState {
  std::optional<ExtraReadings> latest;
  QList<double> gpuHistory;
};

class ExtraReadingsNotifier : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  const ExtraReadingsState& state() const { return state_; }
  void record(const ExtraReadings& readings);

 signals:
  void stateChanged();

 private:
  ExtraReadingsState state_;
};

}  // namespace zt::app::monitor
