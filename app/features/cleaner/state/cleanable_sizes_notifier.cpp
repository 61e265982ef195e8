#include "features/cleaner/state/cleanable_sizes_notifier.h"

#include <QPromise>
#include <QThreadPool>

namespace zt::app::cleaner {

CleanableSizesNotifier::CleanableSizesNotifier(Measure measure, QObject* parent)
    : QObject(parent), measure_(std::move(measure)) {}

void CleanableSizesNotifier::watch() {
  ++watchers_;
  if (!measured_ && !pending_) measure();
}

void CleanableSizesNotifier::unwatch() {
  if (watchers_ == 0 || --watchers_ > 0) return;
  // Nobody shows them: the next tab measures afresh.
  pending_.reset();
  measured_ = false;
  if (!sizes_.isEmpty()) {
    sizes_.clear();
    emit changed();
  }
}

void CleanableSizesNotifier::invalidate() {
  measured_ = false;
  if (watchers_ > 0) measure();
}

void CleanableSizesNotifier::measure() {
  pending_ = std::make_unique<QFutureWatcher<CleanableSizes>>();
  QFutureWatcher<CleanableSizes>* watcher = pending_.get();
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    if (pending_.get() != watcher) return;
    CleanableSizes sizes;
    try {
      sizes = watcher->future().result();
    } catch (...) {
      // Unmeasured: the package actions stay hidden.
    }
    pending_.release()->deleteLater();
    measured_ = true;
    if (sizes != sizes_) {
      sizes_ = std::move(sizes);
      emit changed();
    }
  });
  auto promise = std::make_shared<QPromise<CleanableSizes>>();
  promise->start();
  watcher->setFuture(promise->future());
  QThreadPool::globalInstance()->start([promise, measure = measure_] {
    try {
      promise->addResult(measure());
    } catch (...) {
      promise->setException(std::current_exception());
    }
    promise->finish();
  });
}

}  // namespace zt::app::cleaner
