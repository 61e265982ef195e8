#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QPromise>
#include <QTimer>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>

// Coroutines on the event loop: a page's long flows read as one sequence of steps while
// every wait (a bridge call, a yield to repaint) returns control to the loop.

namespace zt::app {

template <typename T>
struct LoopTaskPromiseBase {
  QPromise<T> promise;
  void return_value(T value) {
    promise.addResult(std::move(value));
    promise.finish();
  }
};

template <>
struct LoopTaskPromiseBase<void> {
  QPromise<void> promise;
  void return_void() { promise.finish(); }
};

// A coroutine that starts at once and completes a QFuture<T> when it ends; an exception
// that leaves it fails that future.
template <typename T = void>
class LoopTask {
 public:
  struct promise_type : LoopTaskPromiseBase<T> {
    promise_type() { this->promise.start(); }
    LoopTask get_return_object() { return LoopTask(this->promise.future()); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
      this->promise.setException(std::current_exception());
      this->promise.finish();
    }
  };

  QFuture<T> future() const { return future_; }

 private:
  explicit LoopTask(QFuture<T> future) : future_(std::move(future)) {}
  QFuture<T> future_;
};

// Await a future held in a named local, never a call's temporary: GCC 12 can destroy
// temporaries of a co_await full-expression twice.
// `co_await awaitFuture(f)` resumes on the event loop when f has finished and yields its
// result, rethrowing its failure.
template <typename T>
struct FutureAwaiter {
  QFuture<T> future;
  bool await_ready() const { return future.isFinished(); }
  void await_suspend(std::coroutine_handle<> handle) {
    auto* watcher = new QFutureWatcher<T>();
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, handle] {
      watcher->deleteLater();
      handle.resume();
    });
    watcher->setFuture(future);
  }
  T await_resume() {
    if constexpr (std::is_void_v<T>) {
      future.waitForFinished();
    } else {
      // A promise dropped unanswered leaves a cancelled future without a result.
      future.waitForFinished();
      if (future.resultCount() == 0) throw std::runtime_error("The operation was cancelled");
      return future.result();
    }
  }
};

template <typename T>
FutureAwaiter<T> awaitFuture(QFuture<T> future) {
  return FutureAwaiter<T>{std::move(future)};
}

// A finished future holding one value (QtFuture::makeReadyFuture spreads a list).
template <typename T>
QFuture<T> readyFuture(T value) {
  QPromise<T> promise;
  promise.start();
  promise.addResult(std::move(value));
  promise.finish();
  return promise.future();
}

// `co_await yieldToEventLoop()` lets the loop paint the state just published.
struct YieldAwaiter {
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    QTimer::singleShot(0, [handle] { handle.resume(); });
  }
  void await_resume() const {}
};

inline YieldAwaiter yieldToEventLoop() { return {}; }

// A future that finishes `ms` milliseconds from now, on the event loop:
// `co_await awaitFuture(pauseFor(600))`.
inline QFuture<void> pauseFor(int ms) {
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  QTimer::singleShot(ms, [promise] { promise->finish(); });
  return promise->future();
}

}  // namespace zt::app
