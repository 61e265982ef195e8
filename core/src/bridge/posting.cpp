#include "bridge/posting.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "bridge/core_log.h"

namespace zt::bridge {
namespace {

std::atomic<zt_post_fn> storedPost{nullptr};
std::mutex shutdownLock;
int shutdownRegistrations = 0;

// Posting function in force once the client's runtime has shut down: it takes every
// message and frees it at once.
bool discard_message(std::int64_t, zt_message* message) {
  if (message->finalizer != nullptr) message->finalizer(message->owner);
  return true;
}

void shutdown_callback(void*) {
  std::lock_guard lock(shutdownLock);
  if (shutdownRegistrations > 0 && --shutdownRegistrations == 0) {
    storedPost.store(&discard_message);
  }
}

bool post(std::int64_t port, WireWriter&& bytes) {
  const std::size_t size = bytes.size();
  if (size > static_cast<std::size_t>(INT32_MAX)) return false;  // no message can carry it
  std::uint8_t* block = bytes.release();
  zt_message message{};
  message.data = block;
  message.length = static_cast<std::int32_t>(size);
  if (block != nullptr) {
    message.owner = block;
    message.finalizer = &core_free_posted_buffer;
  }
  const zt_post_fn poster = storedPost.load();
  if (poster != nullptr && poster(port, &message)) return true;
  std::free(block);
  return false;
}

}  // namespace

bool post_reply(std::int64_t port, WireWriter&& message) {
  if (post(port, std::move(message))) return true;
  log_warning("a reply for port " + std::to_string(port) +
              " was not delivered; this is expected while the user interface restarts");
  return false;
}

bool post_stream_item(std::int64_t port, WireWriter&& message) {
  return post(port, std::move(message));
}

WireWriter panic_reply(const std::string& report) {
  WireWriter out;
  out.put_u8(kReplyPanic);
  out.put_text(report);
  return out;
}

void store_post_function(zt_post_fn post) { storedPost.store(post); }

zt_shutdown_fn register_shutdown_callback() {
  std::lock_guard lock(shutdownLock);
  ++shutdownRegistrations;
  return &shutdown_callback;
}

}  // namespace zt::bridge
