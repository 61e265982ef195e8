#include "core/startup/window_ready_gate.h"

namespace zt::app {

WindowReadyGate& WindowReadyGate::shared() {
  static WindowReadyGate* gate = new WindowReadyGate();
  return *gate;
}

void WindowReadyGate::open() {
  if (ready_) return;
  ready_ = true;
  emit ready();
}

void WindowReadyGate::whenReady(QObject* context, std::function<void()> task) {
  if (ready_) {
    task();
    return;
  }
  connect(this, &WindowReadyGate::ready, context, std::move(task), Qt::SingleShotConnection);
}

}  // namespace zt::app
