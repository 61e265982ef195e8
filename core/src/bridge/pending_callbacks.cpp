#include "bridge/pending_callbacks.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace zt::bridge {
namespace {
std::mutex pendingLock;
std::map<std::int32_t, CallbackOutputHandler> pending;
}  // namespace

void awaitCallbackOutput(std::int32_t callId, CallbackOutputHandler handler) {
  std::lock_guard lock(pendingLock);
  pending[callId] = std::move(handler);
}

void deliverCallbackOutput(std::int32_t callId, std::uint8_t* buffer, std::int32_t capacity,
                           std::int32_t length) {
  CallbackOutputHandler handler;
  {
    std::lock_guard lock(pendingLock);
    if (auto found = pending.find(callId); found != pending.end()) {
      handler = std::move(found->second);
      pending.erase(found);
    }
  }
  std::vector<std::uint8_t> output;
  if (handler && buffer != nullptr && length > 0 && length <= capacity) {
    output.assign(buffer, buffer + length);
  }
  std::free(buffer);
  if (handler) handler(std::move(output));
}

}  // namespace zt::bridge
