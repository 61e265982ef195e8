#include "features/dashboard/services/scheduled_scan.h"

#include <QPointer>

#include "features/dashboard/models/scan_schedule.h"

namespace zt::app::dashboard {

ScheduledScan::ScheduledScan(Sources sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)) {
  timer_.setInterval(kInterval);
  connect(&timer_, &QTimer::timeout, this, [this] { checkOnce(); });
}

void ScheduledScan::start() {
  checkOnce();
  if (!timer_.isActive()) timer_.start();
}

void ScheduledScan::stop() { timer_.stop(); }

LoopTask<bool> ScheduledScan::checkOnce() {
  if (running_ || sources_.isBusy()) co_return false;
  if (!isScanDue(sources_.schedule(), sources_.lastScan(), sources_.clock())) co_return false;
  QPointer<ScheduledScan> self(this);
  running_ = true;
  try {
    QFuture<void> scan = sources_.runScan();
    co_await awaitFuture(scan);
  } catch (...) {
    if (self) running_ = false;
    throw;
  }
  if (self) running_ = false;
  co_return true;
}

}  // namespace zt::app::dashboard
