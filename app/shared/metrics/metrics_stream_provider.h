#pragma once

#include <QObject>
#include <memory>

#include "core/providers/provider_scope.h"
#include "shared/metrics/metrics_stream_notifier.h"
#include "shared/utils/watched_slot.h"

namespace zt::app {

// The application's one live metrics stream, which every page that shows live figures
// watches: the first watcher starts it (one poll at once, then every 5 seconds), the last
// one to let go stops it, and the next watcher starts a new one with empty histories. A
// look at the state does not start it.
class MetricsStreamProvider : public QObject {
  Q_OBJECT

 public:
  explicit MetricsStreamProvider(MetricsStreamNotifier::Fetch fetch,
                                 MetricsStreamNotifier::Clock clock = &QDateTime::currentDateTime,
                                 QObject* parent = nullptr);

  // Keeps the stream running until the handle is released.
  std::shared_ptr<MetricsStreamNotifier> watch();
  // The running stream, or null.
  MetricsStreamNotifier* current() const { return slot_.current(); }
  // The running stream's state; empty when nothing watches.
  MetricsStreamState state() const;

 signals:
  // A new sample, or a new stream started.
  void stateChanged();

 private:
  WatchedSlot<MetricsStreamNotifier> slot_;
};

// The stream over the core's live metrics.
extern const Provider<MetricsStreamProvider> metricsStreamProvider;

}  // namespace zt::app
