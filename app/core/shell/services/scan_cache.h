#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace zt::app {

// The scan results the pages hold in memory for the rest of the run. A page that keeps a
// result registers how to forget it; clearing forgets every one still alive. No file is
// touched.
class ScanCache {
 public:
  // `forget` runs while `owner` lives.
  void add(QObject* owner, std::function<void()> forget);
  void clear();

 private:
  struct Holder {
    QPointer<QObject> owner;
    std::function<void()> forget;
  };
  std::vector<Holder> holders_;
};

}  // namespace zt::app
