#pragma once

#include <functional>
#include <memory>

namespace zt::app {

// An instance that lives while something watches it: the first watcher makes it, the last
// one to let go destroys it, and the next watcher gets a new one. A look through
// `current()` does not keep it alive.
template <typename T>
class WatchedSlot {
 public:
  using Make = std::function<std::unique_ptr<T>()>;
  explicit WatchedSlot(Make make) : make_(std::move(make)) {}

  std::shared_ptr<T> watch() {
    if (std::shared_ptr<T> live = live_.lock()) return live;
    std::shared_ptr<T> made(make_().release());
    live_ = made;
    return made;
  }
  T* current() const { return live_.lock().get(); }

 private:
  Make make_;
  std::weak_ptr<T> live_;
};

}  // namespace zt::app
