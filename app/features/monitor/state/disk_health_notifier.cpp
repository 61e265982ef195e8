#include "features/monitor/state/disk_health_notifier.h"

#include "core/log/error_text.h"

namespace zt::app::monitor {

DiskHealthNotifier::DiskHealthNotifier(MonitorCore& core, QObject* parent)
    : QObject(parent), core_(core) {
  loaded_ = load().future();
}

DiskHealthNotifier::~DiskHealthNotifier() { *alive_ = false; }

LoopTask<> DiskHealthNotifier::load() {
  const std::shared_ptr<bool> alive = alive_;
  DiskHealthState next;
  next.isLoading = false;
  try {
    const QFuture<QList<DiskHealthData>> answer = core_.diskHealth();
    const QList<DiskHealthData> disks = co_await awaitFuture(answer);
    for (const DiskHealthData& disk : disks) next.entries.append(diskHealthEntryFrom(disk));
  } catch (...) {
    next.entries.clear();
    next.error = exceptionText(std::current_exception());
  }
  if (!*alive) co_return;
  state_ = std::move(next);
  emit stateChanged();
}

}  // namespace zt::app::monitor
