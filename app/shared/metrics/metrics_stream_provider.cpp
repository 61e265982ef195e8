#include "shared/metrics/metrics_stream_provider.h"

#include "bridge/api.h"

namespace zt::app {

MetricsStreamProvider::MetricsStreamProvider(MetricsStreamNotifier::Fetch fetch,
                                             MetricsStreamNotifier::Clock clock, QObject* parent)
    : QObject(parent), slot_([this, fetch = std::move(fetch), clock = std::move(clock)] {
        auto stream = std::make_unique<MetricsStreamNotifier>(fetch, clock);
        connect(stream.get(), &MetricsStreamNotifier::stateChanged, this,
                &MetricsStreamProvider::stateChanged);
        return stream;
      }) {}

std::shared_ptr<MetricsStreamNotifier> MetricsStreamProvider::watch() {
  const bool fresh = !slot_.current();
  std::shared_ptr<MetricsStreamNotifier> stream = slot_.watch();
  if (fresh) emit stateChanged();
  return stream;
}

MetricsStreamState MetricsStreamProvider::state() const {
  const MetricsStreamNotifier* stream = slot_.current();
  return stream ? stream->state() : MetricsStreamState{};
}

const Provider<MetricsStreamProvider> metricsStreamProvider{
    QStringLiteral("metricsStream"), [](ProviderScope&) {
      return std::make_shared<MetricsStreamProvider>([] { return api::getDetailedMetrics(); });
    }};

}  // namespace zt::app
