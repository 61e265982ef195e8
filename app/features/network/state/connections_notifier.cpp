#include "features/network/state/connections_notifier.h"

#include "core/log/error_text.h"
#include "features/network/models/connection_rows.h"
#include "features/network/services/network_core.h"

namespace zt::app::network {

QList<ActiveConnectionData> ConnectionsState::filteredConnections() const {
  return filterConnections(connections, filterProcess, filterProtocol, filterState);
}

ConnectionsNotifier::ConnectionsNotifier(NetworkCore& core, QObject* parent)
    : QObject(parent), core_(core) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
}

ConnectionsNotifier::~ConnectionsNotifier() {
  *alive_ = false;
  timer_.stop();
}

void ConnectionsNotifier::publish(ConnectionsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void ConnectionsNotifier::startPolling() {
  stopPolling();
  auto next = state_;
  next.isPolling = true;
  publish(std::move(next));
  refresh();
  timer_.start();
}

void ConnectionsNotifier::stopPolling() {
  timer_.stop();
  if (!state_.isPolling) return;
  auto next = state_;
  next.isPolling = false;
  publish(std::move(next));
}

QFuture<void> ConnectionsNotifier::refresh() { return fetch().future(); }

LoopTask<> ConnectionsNotifier::fetch() {
  auto alive = alive_;
  auto started = state_;
  started.isLoading = true;
  started.error.reset();
  publish(std::move(started));
  try {
    auto call = core_.activeConnections();
    const QList<ActiveConnectionData> connections = co_await awaitFuture(call);
    if (!*alive) co_return;
    auto done = state_;
    done.connections = connections;
    done.isLoading = false;
    done.loaded = true;
    done.missingTool.reset();
    publish(std::move(done));
  } catch (const MissingToolData& missing) {
    if (!*alive) co_return;
    // Nothing can be read: an old list would only stand for sockets that may be gone.
    auto failed = state_;
    failed.isLoading = false;
    failed.connections.clear();
    failed.missingTool = missing.program();
    publish(std::move(failed));
  } catch (...) {
    if (!*alive) co_return;
    auto failed = state_;
    failed.isLoading = false;
    failed.error = exceptionText(std::current_exception());
    publish(std::move(failed));
  }
}

void ConnectionsNotifier::setFilterProcess(const QString& text) {
  auto next = state_;
  next.filterProcess = text;
  publish(std::move(next));
}

void ConnectionsNotifier::setFilterProtocol(const QString& text) {
  auto next = state_;
  next.filterProtocol = text;
  publish(std::move(next));
}

void ConnectionsNotifier::setFilterState(const QString& text) {
  auto next = state_;
  next.filterState = text;
  publish(std::move(next));
}

}  // namespace zt::app::network
