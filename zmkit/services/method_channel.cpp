#include "services/method_channel.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <exception>
#include <mutex>

namespace zt::zmkit {

namespace {

QString detachedText(const QString& text) { return QString(text.constData(), text.size()); }

// The caller's side of one call; touched on the messenger's thread only.
struct PendingCall {
  ReplyCallback onReply;
  bool resolved = false;

  void resolve(const MethodReply& reply) {
    if (resolved) return;
    resolved = true;
    if (onReply) onReply(reply);
    onReply = nullptr;
  }
};

MethodReply replyOfKind(MethodReply::Kind kind) {
  MethodReply reply;
  reply.kind = kind;
  return reply;
}

}  // namespace

QVariant copyCodecValue(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
      return value;
    case QMetaType::Float:
      return QVariant(static_cast<double>(value.toFloat()));
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return QVariant(value.toInt());
    case QMetaType::QString:
      return QVariant(detachedText(value.toString()));
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      return QVariant(QByteArray(bytes.constData(), bytes.size()));
    }
    case QMetaType::QStringList: {
      QVariantList list;
      for (const QString& text : value.toStringList()) list.append(detachedText(text));
      return list;
    }
    case QMetaType::QVariantList: {
      QVariantList list;
      for (const QVariant& item : value.toList()) list.append(copyCodecValue(item));
      return list;
    }
    case QMetaType::QVariantMap: {
      QVariantMap map;
      const QVariantMap source = value.toMap();
      for (auto it = source.cbegin(); it != source.cend(); ++it)
        map.insert(detachedText(it.key()), copyCodecValue(it.value()));
      return map;
    }
    case QMetaType::QVariantHash: {
      QVariantMap map;
      const QVariantHash source = value.toHash();
      for (auto it = source.cbegin(); it != source.cend(); ++it)
        map.insert(detachedText(it.key()), copyCodecValue(it.value()));
      return map;
    }
    default:
      return QVariant();
  }
}

// Shared between the messenger and every result still out: the receiver is cleared when
// the messenger goes, so late answers from worker threads are dropped, not delivered to
// a dead object.
struct MethodMessenger::Core {
  std::mutex mutex;
  QObject* receiver = nullptr;
  QHash<QString, MethodHandler> handlers;  // messenger thread only

  template <typename Fn>
  void post(Fn fn) {
    std::lock_guard lock(mutex);
    if (receiver) QMetaObject::invokeMethod(receiver, std::move(fn), Qt::QueuedConnection);
  }
};

struct MethodResult::State {
  std::weak_ptr<MethodMessenger::Core> core;
  std::shared_ptr<PendingCall> pending;
  std::atomic<bool> answered{false};

  void deliver(MethodReply reply) {
    if (answered.exchange(true)) return;
    if (auto strong = core.lock()) {
      strong->post([pending = pending, reply = std::move(reply)] { pending->resolve(reply); });
    }
  }

  ~State() { deliver(replyOfKind(MethodReply::Kind::NoAnswer)); }
};

void MethodResult::answer(MethodReply reply) const { state_->deliver(std::move(reply)); }

void MethodResult::success(const QVariant& value) const {
  MethodReply reply = replyOfKind(MethodReply::Kind::Success);
  reply.value = copyCodecValue(value);
  answer(std::move(reply));
}

void MethodResult::error(const QString& code, const QString& message,
                         const QVariant& details) const {
  MethodReply reply = replyOfKind(MethodReply::Kind::Error);
  reply.errorCode = detachedText(code);
  reply.errorMessage = detachedText(message);
  reply.errorDetails = copyCodecValue(details);
  answer(std::move(reply));
}

void MethodResult::notImplemented() const {
  answer(replyOfKind(MethodReply::Kind::NotImplemented));
}

bool MethodResult::answered() const { return state_->answered.load(); }

MethodMessenger::MethodMessenger(QObject* parent)
    : QObject(parent), core_(std::make_shared<Core>()) {
  core_->receiver = this;
}

MethodMessenger::~MethodMessenger() {
  std::lock_guard lock(core_->mutex);
  core_->receiver = nullptr;
}

MethodMessenger& MethodMessenger::shared() {
  static auto* messenger = new MethodMessenger();
  return *messenger;
}

void MethodMessenger::setHandler(const QString& channel, MethodHandler handler) {
  if (handler) {
    core_->handlers.insert(channel, std::move(handler));
  } else {
    core_->handlers.remove(channel);
  }
}

bool MethodMessenger::hasHandler(const QString& channel) const {
  return core_->handlers.contains(channel);
}

void MethodMessenger::invokeMethod(const QString& channel, const QString& method,
                                   const QVariant& arguments, ReplyCallback onReply,
                                   std::chrono::milliseconds limit) {
  auto pending = std::make_shared<PendingCall>();
  pending->onReply = std::move(onReply);
  if (limit > kNoLimit) {
    QTimer::singleShot(limit, this,
                       [pending] { pending->resolve(replyOfKind(MethodReply::Kind::NoAnswer)); });
  }
  MethodCall call{detachedText(method), copyCodecValue(arguments)};
  std::weak_ptr<Core> weakCore = core_;
  core_->post([weakCore, channel = detachedText(channel), call = std::move(call), pending] {
    auto core = weakCore.lock();
    if (!core) return;
    const auto found = core->handlers.constFind(channel);
    if (found == core->handlers.cend()) {
      pending->resolve(replyOfKind(MethodReply::Kind::NoHandler));
      return;
    }
    const MethodHandler handler = found.value();
    auto state = std::make_shared<MethodResult::State>();
    state->core = weakCore;
    state->pending = pending;
    const MethodResult result(std::move(state));
    try {
      handler(call, result);
    } catch (const std::exception& failure) {
      result.error(QStringLiteral("HANDLER_ERROR"), QString::fromUtf8(failure.what()));
    } catch (...) {
      result.error(QStringLiteral("HANDLER_ERROR"), QStringLiteral("Unknown handler error"));
    }
  });
}

}  // namespace zt::zmkit
