#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <memory>

#include "features/cleaner/services/cleanable_sizes.h"

namespace zt::app::cleaner {

// What the Linux package actions would free, measured off the event loop while a
// maintenance tab shows and forgotten when none does. Empty while measuring or when the
// measurement failed.
class CleanableSizesNotifier : public QObject {
  Q_OBJECT

 public:
  // Runs on a worker thread.
  using Measure = std::function<CleanableSizes()>;

  explicit CleanableSizesNotifier(Measure measure, QObject* parent = nullptr);

  const CleanableSizes& sizes() const { return sizes_; }
  // A tab starts or stops showing the sizes.
  void watch();
  void unwatch();
  // Measures again (when watched): an action changed what there is to free.
  void invalidate();

 signals:
  void changed();

 private:
  void measure();

  Measure measure_;
  CleanableSizes sizes_;
  int watchers_ = 0;
  bool measured_ = false;
  std::unique_ptr<QFutureWatcher<CleanableSizes>> pending_;
};

}  // namespace zt::app::cleaner
