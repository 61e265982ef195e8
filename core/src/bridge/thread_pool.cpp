#include "bridge/thread_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zt::bridge {

struct ThreadPool::State {
  std::mutex lock;
  std::condition_variable wake;
  std::deque<Job> queue;
  std::size_t limit = 0;
  std::size_t threads = 0;
  std::size_t idle = 0;
  std::chrono::milliseconds keepAlive{0};
  bool stopping = false;
};

namespace {

thread_local const void* currentPool = nullptr;

void worker_loop(const std::shared_ptr<ThreadPool::State>& state) {
  currentPool = state.get();
  std::unique_lock lock(state->lock);
  while (!state->stopping && state->threads <= state->limit) {
    if (!state->queue.empty()) {
      ThreadPool::Job job = std::move(state->queue.front());
      state->queue.pop_front();
      lock.unlock();
      job();
      job = nullptr;  // its captures go before the lock is taken again
      lock.lock();
      continue;
    }
    ++state->idle;
    const auto ready = [&] {
      return state->stopping || !state->queue.empty() || state->threads > state->limit;
    };
    bool woken = true;
    if (state->keepAlive.count() == 0) {
      state->wake.wait(lock, ready);
    } else {
      woken = state->wake.wait_for(lock, state->keepAlive, ready);
    }
    --state->idle;
    if (!woken) break;
  }
  --state->threads;
}

void start_thread(const std::shared_ptr<ThreadPool::State>& state) {
  ++state->threads;
  try {
    std::thread([state] { worker_loop(state); }).detach();
  } catch (...) {
    --state->threads;
    throw;
  }
}

}  // namespace

ThreadPool::ThreadPool(std::size_t limit, std::chrono::milliseconds keepAlive)
    : state_(std::make_shared<State>()) {
  state_->limit = limit;
  state_->keepAlive = keepAlive;
}

ThreadPool::~ThreadPool() {
  std::lock_guard lock(state_->lock);
  state_->stopping = true;
  state_->queue.clear();
  state_->wake.notify_all();
}

void ThreadPool::post(Job job) {
  std::lock_guard lock(state_->lock);
  state_->queue.push_back(std::move(job));
  if (state_->idle >= state_->queue.size()) {
    state_->wake.notify_one();
  } else if (state_->threads < state_->limit) {
    start_thread(state_);
  }
}

void ThreadPool::change_limit(std::ptrdiff_t delta) {
  std::lock_guard lock(state_->lock);
  state_->limit = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(state_->limit) + delta);
  if (delta > 0 && state_->idle < state_->queue.size() && state_->threads < state_->limit) {
    start_thread(state_);
  }
  if (delta < 0) state_->wake.notify_all();
}

bool ThreadPool::runs_current_thread() const { return currentPool == state_.get(); }

std::size_t ThreadPool::thread_count() const {
  std::lock_guard lock(state_->lock);
  return state_->threads;
}

}  // namespace zt::bridge
