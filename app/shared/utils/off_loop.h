#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <type_traits>

namespace zt::app {

// Runs a self-contained piece of file-system work on the global thread pool, so a long
// walk keeps the window responsive; the future fails with what the work threw.
template <typename Work>
auto runOffLoop(Work work) -> QFuture<std::invoke_result_t<Work>> {
  using T = std::invoke_result_t<Work>;
  auto promise = std::make_shared<QPromise<T>>();
  promise->start();
  QFuture<T> future = promise->future();
  QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
    try {
      promise->addResult(work());
    } catch (...) {
      promise->setException(std::current_exception());
    }
    promise->finish();
  });
  return future;
}

}  // namespace zt::app
