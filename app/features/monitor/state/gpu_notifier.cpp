#include "features/monitor/state/gpu_notifier.h"

#include "core/log/error_text.h"

namespace zt::app::monitor {

GpuNotifier::GpuNotifier(GpuSource& source, QObject* parent) : QObject(parent), source_(source) {
  load();
}

GpuNotifier::~GpuNotifier() { *alive_ = false; }

LoopTask<> GpuNotifier::load() {
  const std::shared_ptr<bool> alive = alive_;
  GpuState next;
  next.isLoading = false;
  try {
    const QFuture<QList<GpuInfo>> answer = source_.gpus();
    next.gpus = co_await awaitFuture(answer);
  } catch (...) {
    next.gpus.clear();
    next.error = exceptionText(std::current_exception());
  }
  if (!*alive) co_return;
  state_ = std::move(next);
  emit stateChanged();
}

}  // namespace zt::app::monitor
