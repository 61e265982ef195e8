#include "core/bridge/port_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

namespace zt::app {

// ---- PostedMessage ----------------------------------------------------------------------

PostedMessage::PostedMessage(const zt_message& message)
    : data_(message.data),
      size_(message.data != nullptr && message.length > 0 ? message.length : 0),
      owner_(message.owner),
      finalizer_(message.finalizer) {}

PostedMessage::PostedMessage(PostedMessage&& other) noexcept
    : data_(other.data_), size_(other.size_), owner_(other.owner_), finalizer_(other.finalizer_) {
  other.finalizer_ = nullptr;
}

PostedMessage::~PostedMessage() {
  if (finalizer_ != nullptr) finalizer_(owner_);
}

// ---- Delivery through the event loop ----------------------------------------------------

namespace {

const QEvent::Type kPortMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Deleting the event drops the message: Qt deletes it after delivery, or unread when the
// receiver or the application goes away, so the finaliser runs once in every case.
class PortMessageEvent : public QEvent {
 public:
  PortMessageEvent(qint64 port, const zt_message& message)
      : QEvent(kPortMessageEvent), port(port), message(message) {}
  const qint64 port;
  const PostedMessage message;
};

}  // namespace

class PortReceiver : public QObject {
 public:
  explicit PortReceiver(PortRegistry& registry) : registry_(registry) {}

  bool event(QEvent* event) override {
    if (event->type() != kPortMessageEvent) return QObject::event(event);
    const auto* message = static_cast<PortMessageEvent*>(event);
    registry_.deliver(message->port, message->message);
    return true;
  }

 private:
  PortRegistry& registry_;
};

// ---- PortRegistry -----------------------------------------------------------------------

namespace {

void shutDownAtExit() { PortRegistry::instance().shutDown(); }

}  // namespace

PortRegistry& PortRegistry::instance() {
  static PortRegistry* registry = new PortRegistry();  // outlives every late core thread
  return *registry;
}

PortRegistry::PortRegistry() {
  receiver_ = new PortReceiver(*this);
  if (QCoreApplication* application = QCoreApplication::instance()) {
    receiver_->moveToThread(application->thread());
  }
  qAddPostRoutine(shutDownAtExit);
}

qint64 PortRegistry::open(Handler handler) {
  const qint64 port = nextPort_++;
  handlers_[port] = std::make_shared<Handler>(std::move(handler));
  std::lock_guard lock(lock_);
  open_.insert(port);
  return port;
}

void PortRegistry::close(qint64 port) {
  handlers_.erase(port);
  std::lock_guard lock(lock_);
  open_.erase(port);
}

bool PortRegistry::isOpen(qint64 port) const { return handlers_.count(port) != 0; }

bool PortRegistry::post(std::int64_t port, zt_message* message) {
  return message != nullptr && instance().accept(port, message);
}

bool PortRegistry::accept(std::int64_t port, zt_message* message) {
  std::lock_guard lock(lock_);
  if (!accepting_ || receiver_ == nullptr || open_.count(port) == 0) return false;
  QCoreApplication::postEvent(receiver_, new PortMessageEvent(port, *message));
  return true;
}

void PortRegistry::deliver(qint64 port, const PostedMessage& message) {
  const auto found = handlers_.find(port);
  if (found == handlers_.end()) return;                    // closed after the message was queued
  const std::shared_ptr<Handler> handler = found->second;  // the handler may close its port
  (*handler)(port, message);
}

void PortRegistry::addShutdownCallback(std::function<void()> callback) {
  shutdownCallbacks_.push_back(std::move(callback));
}

void PortRegistry::shutDown() {
  std::vector<std::function<void()>> callbacks;
  callbacks.swap(shutdownCallbacks_);
  for (const auto& callback : callbacks) callback();
  QObject* receiver = nullptr;
  {
    std::lock_guard lock(lock_);
    accepting_ = false;
    open_.clear();
    std::swap(receiver, receiver_);
  }
  handlers_.clear();
  delete receiver;  // drops every queued message
}

}  // namespace zt::app
