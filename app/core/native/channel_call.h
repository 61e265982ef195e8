#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "core/native/platform_error.h"
#include "services/method_channel.h"

namespace zt::app::native {

// What a client answers for each way a call can end. `missing` covers a channel with no
// handler and a handler that does not know the method; `onError` is empty when a platform
// error goes on to the caller.
template <typename T>
struct ChannelAnswers {
  std::function<T(const QVariant&)> value;
  T noAnswer;
  T missing;
  std::function<T(const PlatformError&)> onError;
};

// Calls `method` on `channel` and turns the reply into a future of T. Clients add no
// time-out: a caller that needs one adds it around the call.
template <typename T>
QFuture<T> callChannel(zmkit::MethodMessenger& messenger, const QString& channel,
                       const QString& method, const QVariant& arguments,
                       ChannelAnswers<T> answers) {
  auto promise = std::make_shared<QPromise<T>>();
  promise->start();
  QFuture<T> future = promise->future();
  messenger.invokeMethod(
      channel, method, arguments,
      [promise, answers = std::move(answers)](const zmkit::MethodReply& reply) {
        using Kind = zmkit::MethodReply::Kind;
        try {
          switch (reply.kind) {
            case Kind::Success:
              promise->addResult(reply.value.isNull() ? answers.noAnswer
                                                      : answers.value(reply.value));
              break;
            case Kind::NoAnswer:
              promise->addResult(answers.noAnswer);
              break;
            case Kind::NoHandler:
            case Kind::NotImplemented:
              promise->addResult(answers.missing);
              break;
            case Kind::Error: {
              const PlatformError error(reply.errorCode, reply.errorMessage, reply.errorDetails);
              if (!answers.onError) throw error;
              promise->addResult(answers.onError(error));
              break;
            }
          }
        } catch (const QException& error) {
          promise->setException(error);
        }
        promise->finish();
      },
      zmkit::MethodMessenger::kNoLimit);
  return future;
}

}  // namespace zt::app::native
