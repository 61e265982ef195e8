#pragma once

// The three ways of calling a core operation: synchronous (the reply is decoded in the
// core's memory and handed back), asynchronous (a one-shot port receives the reply) and
// streaming (a stream port receives the items; the call's own reply carries no value).
// Operation descriptors (zt_bridge/client_operations.h) fix the id, the exact parameter
// types in wire order, the result and the error value of each call.

#include <QFuture>
#include <QPromise>
#include <QString>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/bridge/bridge_stream.h"
#include "core/bridge/core_lib_binding.h"
#include "core/bridge/port_registry.h"
#include "core/bridge/reply_decoding.h"
#include "core/log/unhandled_error.h"
#include "zt_bridge/client_operations.h"

namespace zt::app {

// The port of a progress stream, as its sink parameter carries it.
struct SinkPort {
  qint64 port;
};

namespace call_detail {

using bridge::client::WireWriter;

template <class T>
struct IsSink : std::false_type {};
template <class Item>
struct IsSink<bridge::client::SinkOf<Item>> : std::true_type {};

template <class Param, class Arg>
void encodeParameter(WireWriter& out, Arg&& argument) {
  if constexpr (IsSink<Param>::value) {
    static_assert(std::is_same_v<std::decay_t<Arg>, SinkPort>, "a sink is passed as SinkPort");
    encode(out, QString::number(argument.port));  // the port as decimal text
  } else {
    encode(out, static_cast<Param>(std::forward<Arg>(argument)));
  }
}

template <class Params, std::size_t... Index, class... Args>
void encodeEach(WireWriter& out, std::index_sequence<Index...>, Args&&... arguments) {
  (encodeParameter<std::tuple_element_t<Index, Params>>(out, std::forward<Args>(arguments)), ...);
}

}  // namespace call_detail

// Writes the arguments of operation `Op` in wire order, each as its exact wire type.
template <class Op, class... Args>
void encodeArguments(bridge::client::WireWriter& out, Args&&... arguments) {
  using Params = typename Op::Params;
  static_assert(sizeof...(Args) == std::tuple_size_v<Params>, "wrong number of arguments");
  call_detail::encodeEach<Params>(out, std::index_sequence_for<Args...>{},
                                  std::forward<Args>(arguments)...);
}

// The reply of a synchronous call, given back to the core when this goes out of scope.
class SyncReply {
 public:
  SyncReply(zt_sync_reply reply, CoreLibBinding::FreeSyncReply release)
      : reply_(reply), release_(release) {}
  ~SyncReply() { release_(reply_.data, reply_.length); }
  SyncReply(const SyncReply&) = delete;
  SyncReply& operator=(const SyncReply&) = delete;

  const uchar* data() const { return reply_.data; }
  qsizetype size() const { return reply_.data != nullptr && reply_.length > 0 ? reply_.length : 0; }

 private:
  zt_sync_reply reply_;
  CoreLibBinding::FreeSyncReply release_;
};

class CallHandler {
 public:
  using Encoder = std::function<void(bridge::client::WireWriter& out)>;
  using ReplyHandler = std::function<void(const PostedMessage& reply)>;

  explicit CallHandler(std::shared_ptr<CoreLibBinding> binding) : binding_(std::move(binding)) {}

  CoreLibBinding& binding() { return *binding_; }

  // Runs the operation on the calling thread and returns its decoded value.
  template <class Op, class... Args>
  typename Op::Result callSync(Args&&... arguments) {
    const SyncReply reply = dispatchSync(Op::kId, [&](bridge::client::WireWriter& out) {
      encodeArguments<Op>(out, std::forward<Args>(arguments)...);
    });
    return decodeReply<typename Op::Result, typename Op::Error>(Op::kName, reply.data(),
                                                                reply.size());
  }

  // Dispatches the operation now; the future completes on the event loop with the
  // decoded reply, or fails with its error.
  template <class Op, class... Args>
  QFuture<typename Op::Result> callAsync(Args&&... arguments) {
    using Result = typename Op::Result;
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    QFuture<Result> future = promise->future();
    dispatchAsync(
        Op::kId,
        [promise](const PostedMessage& reply) {
          settle<Result, typename Op::Error>(*promise, Op::kName, reply);
        },
        [&](bridge::client::WireWriter& out) {
          encodeArguments<Op>(out, std::forward<Args>(arguments)...);
        });
    return future;
  }

  // Opens the stream port (listening at once, so no item is lost), dispatches the
  // operation with the port as its last argument and returns the stream of items. A
  // failure of the call's own reply goes to the handler of unhandled errors.
  template <class Op, class... Args>
  BridgeStream<typename Op::Item> callStream(Args&&... arguments) {
    using Item = typename Op::Item;
    auto port = std::make_shared<qint64>(0);
    typename BridgeStream<Item>::Source source([port] { PortRegistry::instance().close(*port); });
    *port = PortRegistry::instance().open([source](qint64, const PostedMessage& message) mutable {
      receiveItem<Item>(source, Op::kName, message);
    });
    try {
      dispatchAsync(
          Op::kId, [](const PostedMessage& reply) { settleStreamCall(Op::kName, reply); },
          [&](bridge::client::WireWriter& out) {
            encodeArguments<Op>(out, std::forward<Args>(arguments)..., SinkPort{*port});
          });
    } catch (...) {
      source.close();
      throw;
    }
    return source.stream();
  }

 private:
  template <class Result, class Error>
  static void settle(QPromise<Result>& promise, const char* operation, const PostedMessage& reply) {
    try {
      if constexpr (std::is_void_v<Result>) {
        decodeReply<void, Error>(operation, reply.data(), reply.size());
      } else {
        promise.addResult(decodeReply<Result, Error>(operation, reply.data(), reply.size()));
      }
    } catch (...) {
      promise.setException(std::current_exception());
    }
    promise.finish();
  }

  template <class Item>
  static void receiveItem(typename BridgeStream<Item>::Source& source, const char* operation,
                          const PostedMessage& message) {
    try {
      source.add(decodeReply<Item, CoreException>(operation, message.data(), message.size()));
    } catch (const StreamClosedSignal&) {
      source.close();
    } catch (...) {
      source.fail(std::current_exception());
    }
  }

  static void settleStreamCall(const char* operation, const PostedMessage& reply);

  SyncReply dispatchSync(qint32 functionId, const Encoder& encode);
  void dispatchAsync(qint32 functionId, ReplyHandler onReply, const Encoder& encode);

  std::shared_ptr<CoreLibBinding> binding_;
};

}  // namespace zt::app
