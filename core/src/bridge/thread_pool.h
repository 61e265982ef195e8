#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace zt::bridge {

// A pool that starts threads on demand up to its limit and lets surplus threads go.
// Threads run detached and share the pool's state, so a destroyed pool leaves no
// dangling thread behind: queued jobs are dropped and idle threads leave.
class ThreadPool {
 public:
  using Job = std::function<void()>;
  static constexpr std::chrono::milliseconds kKeepForever{0};

  // keepAlive: how long an idle thread waits for work before it leaves (kKeepForever:
  // it stays unless it is above the limit).
  ThreadPool(std::size_t limit, std::chrono::milliseconds keepAlive);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  void post(Job job);

  // Raises (or, with a negative delta, lowers) the thread limit.
  void change_limit(std::ptrdiff_t delta);

  // True on a thread of this pool.
  bool runs_current_thread() const;

  std::size_t thread_count() const;

  struct State;  // shared with the pool's threads

 private:
  std::shared_ptr<State> state_;
};

}  // namespace zt::bridge
