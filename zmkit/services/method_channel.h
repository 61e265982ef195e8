#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>

namespace zt::zmkit {

// One call on a method channel: the method name and its arguments. Arguments are values
// of the channel codec only: null, booleans, integers, doubles, texts, byte arrays, and
// lists and text-keyed maps of these.
struct MethodCall {
  QString method;
  QVariant arguments;
};

// The outcome of a call as the caller sees it. `success`, `error` and `notImplemented`
// come from the handler; `noHandler` means nobody listens on the channel, `noAnswer`
// that the handler did not answer within the call's limit or dropped the call unanswered.
struct MethodReply {
  enum class Kind { Success, Error, NotImplemented, NoHandler, NoAnswer };

  Kind kind = Kind::NoAnswer;
  QVariant value;         // the answer of a successful call
  QString errorCode;      // Error only
  QString errorMessage;   // Error only
  QVariant errorDetails;  // Error only

  bool isSuccess() const { return kind == Kind::Success; }
};

class MethodMessenger;

// The answer side of one call. Copies share one call; the first answer counts and later
// ones are ignored. It may be answered from any thread; the caller receives the reply on
// the messenger's thread. When the last copy goes away unanswered, the caller gets
// `noAnswer` at once instead of waiting for the call's limit.
class MethodResult {
 public:
  void success(const QVariant& value = QVariant()) const;
  void error(const QString& code, const QString& message,
             const QVariant& details = QVariant()) const;
  void notImplemented() const;
  bool answered() const;

  struct State;
  explicit MethodResult(std::shared_ptr<State> state) : state_(std::move(state)) {}

 private:
  void answer(MethodReply reply) const;
  std::shared_ptr<State> state_;
};

using MethodHandler = std::function<void(const MethodCall&, const MethodResult&)>;
using ReplyCallback = std::function<void(const MethodReply&)>;

// Deep copy of a codec value: containers are rebuilt and texts detached, so nothing is
// shared between the two sides. Values outside the codec become null.
QVariant copyCodecValue(const QVariant& value);

// The in-process messenger on which both sides of every method channel meet. It lives on
// the main thread: handlers are called there, and replies are delivered there, always
// asynchronously (never inside invokeMethod). Use it from its own thread only; results
// may be answered from any thread.
class MethodMessenger : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kDefaultLimit{60000};
  static constexpr std::chrono::milliseconds kNoLimit{0};

  explicit MethodMessenger(QObject* parent = nullptr);
  ~MethodMessenger() override;

  // The messenger shared by the host and App for the whole run.
  static MethodMessenger& shared();

  // Installs (or with an empty handler removes) the handler of a channel.
  void setHandler(const QString& channel, MethodHandler handler);
  bool hasHandler(const QString& channel) const;

  // Calls `method` on `channel`. `onReply` runs exactly once on this thread: with the
  // handler's answer, with noHandler, or with noAnswer when `limit` passes first
  // (kNoLimit waits for as long as the handler takes). `onReply` may be empty.
  void invokeMethod(const QString& channel, const QString& method,
                    const QVariant& arguments = QVariant(), ReplyCallback onReply = {},
                    std::chrono::milliseconds limit = kDefaultLimit);

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

// A named channel on a messenger, for callers that use one channel throughout.
class MethodChannel {
 public:
  MethodChannel(QString name, MethodMessenger& messenger = MethodMessenger::shared())
      : name_(std::move(name)), messenger_(&messenger) {}

  const QString& name() const { return name_; }
  void setMethodCallHandler(MethodHandler handler) const {
    messenger_->setHandler(name_, std::move(handler));
  }
  void invokeMethod(const QString& method, const QVariant& arguments = QVariant(),
                    ReplyCallback onReply = {},
                    std::chrono::milliseconds limit = MethodMessenger::kDefaultLimit) const {
    messenger_->invokeMethod(name_, method, arguments, std::move(onReply), limit);
  }

 private:
  QString name_;
  MethodMessenger* messenger_;
};

}  // namespace zt::zmkit
