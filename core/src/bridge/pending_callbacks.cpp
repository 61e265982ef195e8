#include "bridge/pending_callbacks.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace zt::bridge {
namespace {
struct PendingState {
  std::mutex lock;
  std::map<std::int32_t, CallbackOutputHandler> waiting;
};
PendingState& pending() {
  static PendingState* instance = new PendingState();  // kept until the process ends
  return *instance;
}
}  // namespace

void await_callback_output(std::int32_t callId, CallbackOutputHandler handler) {
  std::lock_guard lock(pending().lock);
  pending().waiting[callId] = std::move(handler);
}

void deliver_callback_output(std::int32_t callId, std::uint8_t* buffer, std::int32_t capacity,
                             std::int32_t length) {
  CallbackOutputHandler handler;
  {
    std::lock_guard lock(pending().lock);
    auto& waiting = pending().waiting;
    if (auto found = waiting.find(callId); found != waiting.end()) {
      handler = std::move(found->second);
      waiting.erase(found);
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
