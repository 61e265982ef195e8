#pragma once

// The bridge executor: one process-wide object, made on the first dispatch, that runs
// the operations. init_app runs on the worker pool (one thread per online processor);
// every other asynchronous operation runs as a task of the task runtime (one worker per
// processor) and hands its blocking work to the runtime's growing blocking pool.

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "bridge/thread_pool.h"

namespace zt::bridge {

class TaskRuntime;

// The handle of one piece of blocking work: wait() returns its value or rethrows the
// exception that ended it (a join failure).
template <class T>
class BlockingJoin {
 public:
  struct State {
    std::mutex lock;
    std::condition_variable done;
    std::optional<T> value;
    std::exception_ptr failure;
    bool finished = false;
    bool taken = false;
  };

  BlockingJoin(std::shared_ptr<State> state, TaskRuntime* runtime)
      : state_(std::move(state)), runtime_(runtime) {}

  // Waits for the work and hands over its value; call it once.
  T wait();

  bool is_finished() const {
    std::lock_guard lock(state_->lock);
    return state_->finished;
  }

 private:
  std::shared_ptr<State> state_;
  TaskRuntime* runtime_;
};

class TaskRuntime {
 public:
  explicit TaskRuntime(std::size_t workers);

  // Runs a task on a runtime worker.
  void spawn(std::function<void()> task) { workers_.post(std::move(task)); }

  // Runs fn on the blocking pool; the handle waits for its value.
  template <class Fn>
  auto spawn_blocking(Fn fn) -> BlockingJoin<std::invoke_result_t<Fn&>>;

  // While a runtime worker waits for blocking work, another worker may take its place,
  // so waiting bodies never hold up the tasks queued behind them.
  class WaitScope {
   public:
    explicit WaitScope(TaskRuntime* runtime);
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

   private:
    TaskRuntime* runtime_;
  };

 private:
  ThreadPool workers_;
  ThreadPool blocking_;
};

class Executor {
 public:
  // The process-wide executor, made on first use (safe when threads race to it). A
  // processor count of zero ends the process with an internal-error report.
  static Executor& instance();

  void run_on_worker_pool(std::function<void()> job) { workerPool_.post(std::move(job)); }
  TaskRuntime& runtime() { return runtime_; }

 private:
  explicit Executor(std::size_t processors);

  ThreadPool workerPool_;
  TaskRuntime runtime_;
};

// ---- templates --------------------------------------------------------------------------

template <class Fn>
auto TaskRuntime::spawn_blocking(Fn fn) -> BlockingJoin<std::invoke_result_t<Fn&>> {
  using T = std::invoke_result_t<Fn&>;
  static_assert(!std::is_void_v<T>, "blocking work returns its result by value");
  auto state = std::make_shared<typename BlockingJoin<T>::State>();
  blocking_.post([state, fn = std::move(fn)]() mutable {
    std::optional<T> value;
    std::exception_ptr failure;
    try {
      value.emplace(fn());
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard lock(state->lock);
    state->value = std::move(value);
    state->failure = failure;
    state->finished = true;
    state->done.notify_all();
  });
  return BlockingJoin<T>(std::move(state), this);
}

template <class T>
T BlockingJoin<T>::wait() {
  TaskRuntime::WaitScope scope(runtime_);
  std::unique_lock lock(state_->lock);
  state_->done.wait(lock, [&] { return state_->finished; });
  if (state_->failure) std::rethrow_exception(state_->failure);
  if (state_->taken) throw std::logic_error("the value of blocking work was already taken");
  state_->taken = true;
  return std::move(*state_->value);
}

}  // namespace zt::bridge
