#pragma once

#include <functional>

namespace zt::ops {

// Where blocking work runs: a pool that grows so that long file walks, hashing and child
// processes never hold up other calls.
class BlockingPool {
 public:
  virtual ~BlockingPool() = default;
  virtual void submit(std::function<void()> job) = 0;
};

// The pool in effect (a thread per job until the bridge's executor provides its own).
BlockingPool& blocking_pool();

// Installs another pool for the lifetime of the guard (start-up wiring and tests).
class ScopedBlockingPool {
 public:
  explicit ScopedBlockingPool(BlockingPool& replacement);
  ~ScopedBlockingPool();
  ScopedBlockingPool(const ScopedBlockingPool&) = delete;
  ScopedBlockingPool& operator=(const ScopedBlockingPool&) = delete;

 private:
  BlockingPool* previous_;
};

}  // namespace zt::ops
