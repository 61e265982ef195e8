#include "features/network/state/overview_notifier.h"

#include "features/network/services/connection_info.h"

namespace zt::app::network {

OverviewNotifier::OverviewNotifier(InterfaceLister& interfaces, ConnectionInfoReader& reader,
                                   QObject* parent)
    : QObject(parent), interfaces_(interfaces), reader_(reader) {
  state_.isLoadingFacts = true;
  loaded_ = load().future();
}

OverviewNotifier::~OverviewNotifier() { *alive_ = false; }

LoopTask<> OverviewNotifier::load() {
  auto alive = alive_;
  co_await yieldToEventLoop();
  if (!*alive) co_return;
  try {
    state_.interfaces = interfaces_.list();
  } catch (...) {
    state_.interfaces = QList<NetworkInterfaceEntry>();
  }
  emit stateChanged();
  auto reading = reader_.read();
  const ConnectionFacts facts = co_await awaitFuture(reading);
  if (!*alive) co_return;
  state_.facts = facts;
  state_.isLoadingFacts = false;
  emit stateChanged();
}

}  // namespace zt::app::network
