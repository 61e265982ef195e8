#include "bridge/executor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>

using namespace zt::bridge;
using namespace std::chrono_literals;

TEST(Executor, BlockingWorkReturnsItsValue) {
  TaskRuntime runtime(2);
  auto join = runtime.spawn_blocking([] { return std::string("done"); });
  EXPECT_EQ(join.wait(), "done");
  EXPECT_TRUE(join.is_finished());
}

TEST(Executor, AFailureInBlockingWorkIsAJoinFailure) {
  TaskRuntime runtime(1);
  auto join = runtime.spawn_blocking([]() -> int { throw std::runtime_error("disk gone"); });
  EXPECT_THROW(join.wait(), std::runtime_error);
}

TEST(Executor, AWaitingTaskDoesNotHoldUpTheTasksBehindIt) {
  TaskRuntime runtime(1);  // a single worker
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<int> waited;
  runtime.spawn([&] {
    waited.set_value(runtime
                         .spawn_blocking([released] {
                           released.wait();
                           return 1;
                         })
                         .wait());
  });
  std::promise<void> otherRan;
  runtime.spawn([&] { otherRan.set_value(); });
  EXPECT_EQ(otherRan.get_future().wait_for(10s), std::future_status::ready);
  release.set_value();
  EXPECT_EQ(waited.get_future().get(), 1);
}

TEST(Executor, BlockingWorkRunsSideBySide) {
  TaskRuntime runtime(1);
  std::atomic<int> running{0};
  std::promise<void> bothStarted;
  std::atomic<bool> signalled{false};
  auto work = [&] {
    if (++running == 2 && !signalled.exchange(true)) bothStarted.set_value();
    return 0;
  };
  std::promise<void> hold;
  std::shared_future<void> held = hold.get_future().share();
  auto first = runtime.spawn_blocking([&, held] {
    work();
    held.wait();
    return 0;
  });
  auto second = runtime.spawn_blocking([&, held] {
    work();
    held.wait();
    return 0;
  });
  EXPECT_EQ(bothStarted.get_future().wait_for(10s), std::future_status::ready);
  hold.set_value();
  first.wait();
  second.wait();
}

TEST(Executor, ThePoolNeverRunsMoreThreadsThanItsLimit) {
  ThreadPool pool(2, ThreadPool::kKeepForever);
  std::promise<void> hold;
  std::shared_future<void> held = hold.get_future().share();
  std::atomic<int> done{0};
  for (int i = 0; i < 6; ++i)
    pool.post([held, &done] {
      held.wait();
      ++done;
    });
  EXPECT_LE(pool.thread_count(), 2u);
  hold.set_value();
  for (int i = 0; i < 1000 && done < 6; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(done.load(), 6);
}

TEST(Executor, TheProcessWideExecutorIsMadeOnce) {
  std::promise<Executor*> other;
  std::thread racer([&] { other.set_value(&Executor::instance()); });
  Executor* mine = &Executor::instance();
  racer.join();
  EXPECT_EQ(mine, other.get_future().get());
}
