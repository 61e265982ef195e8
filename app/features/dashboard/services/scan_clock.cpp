#include "features/dashboard/services/scan_clock.h"

#include <QPromise>
#include <QTimer>
#include <memory>

namespace zt::app::dashboard {

qint64 SystemScanClock::monotonicMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

QFuture<void> SystemScanClock::sleep(std::chrono::milliseconds delay) {
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  QTimer::singleShot(delay, [promise] { promise->finish(); });
  return promise->future();
}

}  // namespace zt::app::dashboard
