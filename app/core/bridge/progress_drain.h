#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/bridge/bridge_errors.h"
#include "core/bridge/bridge_stream.h"

namespace zt::app {

// How one progress stream is drained into its result.
template <class Item, class Result>
struct ProgressDrain {
  // The final result an item carries, if any (the last field of every progress record).
  std::function<std::optional<Result>(const Item&)> resultOf;
  // Receives every item that carries no result.
  std::function<void(const Item&)> onProgress;
  // Receives the item that carries the result, as it arrives.
  std::function<void(const Item&)> onFinal;
  // The text of the BridgeStateError when the stream ends without any result.
  QString missingResultMessage;
  // Runs before the future completes with the result.
  std::function<void(const Result&)> onResult;
  // Runs before the future fails: the error and the last progress item seen, if any.
  std::function<void(const std::exception_ptr&, const std::optional<Item>&)> onFailure;
};

// Listens to the stream and completes with the result of the last item that carries one.
// A stream error fails the future with that error unchanged; a stream that ends without
// any result fails with BridgeStateError(missingResultMessage). Items are handed to
// onProgress on the event loop, one at a time, in stream order.
template <class Item, class Result>
QFuture<Result> drainProgressStream(BridgeStream<Item> stream, ProgressDrain<Item, Result> drain) {
  struct Run {
    ProgressDrain<Item, Result> drain;
    QPromise<Result> promise;
    std::optional<Result> result;
    std::optional<Item> lastProgress;
    StreamSubscription subscription;

    // The subscription's listener holds this run; letting go of it breaks the cycle.
    void endSubscription() { std::exchange(subscription, {}).cancel(); }

    void fail(std::exception_ptr error) {
      endSubscription();
      if (drain.onFailure) drain.onFailure(error, lastProgress);
      promise.setException(error);
      promise.finish();
    }
  };
  auto run = std::make_shared<Run>();
  run->drain = std::move(drain);
  run->promise.start();
  QFuture<Result> future = run->promise.future();
  typename BridgeStream<Item>::Listener listener;
  listener.onItem = [run](const Item& item) {
    if (std::optional<Result> result = run->drain.resultOf(item)) {
      run->result = std::move(result);
      if (run->drain.onFinal) run->drain.onFinal(item);
      return;
    }
    run->lastProgress = item;
    if (run->drain.onProgress) run->drain.onProgress(item);
  };
  listener.onError = [run](std::exception_ptr error) { run->fail(error); };
  listener.onDone = [run] {
    run->endSubscription();
    if (!run->result) {
      run->fail(std::make_exception_ptr(BridgeStateError(run->drain.missingResultMessage)));
      return;
    }
    if (run->drain.onResult) run->drain.onResult(*run->result);
    run->promise.addResult(*run->result);
    run->promise.finish();
  };
  StreamSubscription subscription = stream.listen(std::move(listener));
  if (subscription.isActive()) run->subscription = subscription;  // not ended while listening
  return future;
}

}  // namespace zt::app
