#include "core/bridge/call_handler.h"

#include "core/bridge/argument_buffer.h"
#include "core/bridge/stack_trace.h"

namespace zt::app {

void CallHandler::settleStreamCall(const char* operation, const PostedMessage& reply) {
  try {
    decodeReply<void, void>(operation, reply.data(), reply.size());
  } catch (...) {
    reportUnhandledError(std::current_exception());
  }
}

SyncReply CallHandler::dispatchSync(qint32 functionId, const Encoder& encode) {
  zt_sync_reply reply{};
  CoreLibBinding::FreeSyncReply release = nullptr;
  try {
    release = binding_->freeSyncReply();
    ArgumentBuffer arguments(binding_->allocator());
    encode(arguments.writer());
    reply = binding_->dispatchSync(functionId, arguments.handOver());
  } catch (const CoreException&) {
    throw;
  } catch (const CorePanic&) {
    throw;
  } catch (const bridge::client::EncryptorFailureData&) {
    throw;
  } catch (...) {
    throw CorePanic(QStringLiteral("EXECUTE_SYNC_ABORT ") +
                    bridgeErrorText(std::current_exception()) + QLatin1Char(' ') +
                    currentStackTrace());
  }
  return SyncReply(reply, release);
}

void CallHandler::dispatchAsync(qint32 functionId, ReplyHandler onReply, const Encoder& encode) {
  PortRegistry& ports = PortRegistry::instance();
  const qint64 port =
      ports.open([onReply = std::move(onReply)](qint64 port, const PostedMessage& reply) {
        PortRegistry::instance().close(port);  // a one-shot port takes a single reply
        onReply(reply);
      });
  try {
    ArgumentBuffer arguments(binding_->allocator());
    encode(arguments.writer());
    binding_->dispatchAsync(functionId, port, arguments.handOver());
  } catch (...) {
    ports.close(port);
    throw;
  }
}

}  // namespace zt::app
