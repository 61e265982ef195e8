#include "bridge/executor.h"

#include <mutex>
#include <string>
#include <thread>

#include "bridge/fatal.h"

namespace zt::bridge {
namespace {
// Idle blocking threads leave after this long without work.
constexpr std::chrono::seconds kBlockingKeepAlive{10};
// The blocking pool grows up to this many threads; further work queues.
constexpr std::size_t kBlockingLimit = 512;
}  // namespace

TaskRuntime::TaskRuntime(std::size_t workers)
    : workers_(workers, ThreadPool::kKeepForever), blocking_(kBlockingLimit, kBlockingKeepAlive) {}

TaskRuntime::WaitScope::WaitScope(TaskRuntime* runtime)
    : runtime_(runtime != nullptr && runtime->workers_.runs_current_thread() ? runtime : nullptr) {
  if (runtime_ != nullptr) runtime_->workers_.change_limit(+1);
}

TaskRuntime::WaitScope::~WaitScope() {
  if (runtime_ != nullptr) runtime_->workers_.change_limit(-1);
}

Executor::Executor(std::size_t processors)
    : workerPool_(processors, ThreadPool::kKeepForever), runtime_(processors) {}

Executor& Executor::instance() {
  static std::once_flag once;
  static Executor* executor = nullptr;
  std::call_once(once, [] {
    const unsigned processors = std::thread::hardware_concurrency();
    if (processors == 0) fatal_internal_error("the number of online processors is unknown");
    // Kept until the process ends: its threads may still run while statics go away.
    executor = new Executor(processors);
  });
  return *executor;
}

}  // namespace zt::bridge
