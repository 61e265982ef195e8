#pragma once

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "zelmor_tarvo_core.h"

class QObject;

namespace zt::app {

// One message that the core posted: bytes in the core's memory, read in place. Its
// finaliser runs exactly once, when the message is dropped (after delivery, or unread
// when its port closed first or the application ended).
class PostedMessage {
 public:
  explicit PostedMessage(const zt_message& message);
  ~PostedMessage();
  PostedMessage(PostedMessage&& other) noexcept;
  PostedMessage(const PostedMessage&) = delete;
  PostedMessage& operator=(const PostedMessage&) = delete;
  PostedMessage& operator=(PostedMessage&&) = delete;

  const uchar* data() const { return data_; }
  qint32 size() const { return size_; }

 private:
  const uchar* data_;
  qint32 size_;
  void* owner_;
  zt_finalizer finalizer_;
};

// The ports through which the core answers. A port is a signed 64-bit number; the core
// posts to it from any thread through `post`, and its handler runs on the event loop,
// messages of one port in the order they were posted.
//
// Everything but `post` is called on the event loop. The one lock below belongs to
// `post`: it lets a core thread see whether a port is still open.
class PortRegistry {
 public:
  using Handler = std::function<void(qint64 port, const PostedMessage& message)>;

  static PortRegistry& instance();

  // Opens a port whose messages go to `handler` until it is closed.
  qint64 open(Handler handler);

  // Closes a port: later posts are refused, messages already queued are dropped.
  void close(qint64 port);
  bool isOpen(qint64 port) const;

  // The posting function handed to the core: true when the port accepted the message.
  static bool post(std::int64_t port, zt_message* message);

  // Runs `callback` once when the application shuts down, before ports stop accepting.
  void addShutdownCallback(std::function<void()> callback);

  // Refuses every later message and drops the queued ones; done at application exit.
  void shutDown();

 private:
  PortRegistry();
  bool accept(std::int64_t port, zt_message* message);
  void deliver(qint64 port, const PostedMessage& message);

  friend class PortReceiver;

  mutable std::mutex lock_;  // guards open_, accepting_ and receiver_ for post
  std::unordered_set<qint64> open_;
  bool accepting_ = true;
  QObject* receiver_ = nullptr;

  // Event loop only.
  std::unordered_map<qint64, std::shared_ptr<Handler>> handlers_;
  qint64 nextPort_ = 1;
  std::vector<std::function<void()>> shutdownCallbacks_;
};

}  // namespace zt::app
