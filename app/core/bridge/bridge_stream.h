#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "core/bridge/bridge_errors.h"

namespace zt::app {

// Control of one listener of a stream.
class StreamSubscription {
 public:
  class Control {
   public:
    virtual ~Control() = default;
    virtual void cancel() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isActive() const = 0;
  };

  StreamSubscription() = default;
  explicit StreamSubscription(std::shared_ptr<Control> control) : control_(std::move(control)) {}

  // Stops delivery for good; what is still queued is dropped and the source is closed.
  void cancel() {
    if (control_) control_->cancel();
  }
  // Holds items back (they are kept) until resume().
  void pause() {
    if (control_) control_->pause();
  }
  void resume() {
    if (control_) control_->resume();
  }
  // Neither cancelled nor ended.
  bool isActive() const { return control_ && control_->isActive(); }

 private:
  std::shared_ptr<Control> control_;
};

// A single-listener stream of items that ends once, either normally or with an error.
// Items that arrive before anyone listens are kept, so none is lost between the call that
// starts a stream and the caller's listen(). Runs on the event loop.
template <class T>
class BridgeStream {
  struct Event;
  struct State;

 public:
  struct Listener {
    std::function<void(const T& item)> onItem;
    std::function<void(std::exception_ptr error)> onError;  // the stream ends after it
    std::function<void()> onDone;
  };

  // The producing side. `onClose` runs once, when the stream ends or is cancelled.
  class Source {
   public:
    explicit Source(std::function<void()> onClose = {})
        : state_(std::make_shared<State>(std::move(onClose))) {}
    void add(T item) { state_->push(Event{std::move(item), nullptr, false}); }
    void fail(std::exception_ptr error) { state_->push(Event{std::nullopt, error, true}); }
    void close() { state_->push(Event{std::nullopt, nullptr, true}); }
    bool isClosed() const { return state_->closed; }
    BridgeStream stream() const { return BridgeStream(state_); }

   private:
    std::shared_ptr<State> state_;
  };

  // Listens once; a second listen() is a programming error (BridgeStateError).
  StreamSubscription listen(Listener listener) {
    if (state_->listener)
      throw BridgeStateError(QStringLiteral("A stream can be listened to once"));
    state_->listener = std::move(listener);
    state_->flush();
    return StreamSubscription(state_);
  }

 private:
  struct Event {
    std::optional<T> item;
    std::exception_ptr error;
    bool last;
  };

  struct State : StreamSubscription::Control, std::enable_shared_from_this<State> {
    explicit State(std::function<void()> close) : onClose(std::move(close)) {}

    void push(Event event) {
      if (closed) return;
      if (event.last) closeSource();
      queue.push_back(std::move(event));
      flush();
    }

    void flush() {
      if (!listener || flushing) return;
      const auto keepAlive = this->shared_from_this();
      flushing = true;
      while (!queue.empty() && !paused && !cancelled) {
        Event event = std::move(queue.front());
        queue.pop_front();
        deliver(event);
      }
      flushing = false;
    }

    void deliver(const Event& event) {
      if (event.item) {
        if (listener->onItem) listener->onItem(*event.item);
      } else if (event.error) {
        ended = true;
        if (listener->onError) listener->onError(event.error);
      } else {
        ended = true;
        if (listener->onDone) listener->onDone();
      }
    }

    void closeSource() {
      if (closed) return;
      closed = true;
      if (onClose) std::exchange(onClose, {})();
    }

    void cancel() override {
      cancelled = true;
      queue.clear();
      closeSource();
    }
    void pause() override { paused = true; }
    void resume() override {
      paused = false;
      flush();
    }
    bool isActive() const override { return !cancelled && !ended; }

    std::function<void()> onClose;
    std::optional<Listener> listener;
    std::deque<Event> queue;
    bool closed = false;  // no more events will be added
    bool ended = false;   // the last event was delivered
    bool cancelled = false;
    bool paused = false;
    bool flushing = false;
  };

  explicit BridgeStream(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace zt::app
