#include "operations/blocking_pool.h"

#include <atomic>
#include <thread>

namespace zt::ops {
namespace {

class ThreadPerJobPool final : public BlockingPool {
 public:
  void submit(std::function<void()> job) override { std::thread(std::move(job)).detach(); }
};

ThreadPerJobPool gThreadPerJob;
std::atomic<BlockingPool*> gCurrentPool{&gThreadPerJob};

}  // namespace

BlockingPool& blocking_pool() { return *gCurrentPool.load(); }

ScopedBlockingPool::ScopedBlockingPool(BlockingPool& replacement)
    : previous_(gCurrentPool.exchange(&replacement)) {}

ScopedBlockingPool::~ScopedBlockingPool() { gCurrentPool.store(previous_); }

}  // namespace zt::ops
