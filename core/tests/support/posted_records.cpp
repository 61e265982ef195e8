#include "support/posted_records.h"

#include <mutex>

#include "bridge/posting.h"

namespace zt::testing {
namespace {

std::mutex gLock;
std::vector<PostedMessage> gPosted;

bool record_post(std::int64_t port, zt_message* message) {
  {
    std::lock_guard lock(gLock);
    gPosted.push_back({port, {message->data, message->data + message->length}});
  }
  if (message->finalizer != nullptr) message->finalizer(message->owner);
  return true;
}

}  // namespace

void catch_posted_messages() {
  bridge::store_post_function(&record_post);
  std::lock_guard lock(gLock);
  gPosted.clear();
}

std::vector<PostedMessage> posted_messages() {
  std::lock_guard lock(gLock);
  return gPosted;
}

}  // namespace zt::testing
