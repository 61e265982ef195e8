// The exported entries of the core library (see zelmor_tarvo_core.h).

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "bridge/dispatch_table.h"
#include "bridge/executor.h"
#include "bridge/failure_report.h"
#include "bridge/fatal.h"
#include "bridge/pending_callbacks.h"
#include "bridge/posting.h"
#include "zelmor_tarvo_core.h"

namespace zt::bridge {
namespace {

// Owns an argument buffer from the moment a dispatch entry receives it. A negative capacity
// or length breaks the contract like any other mismatch: the call does not decode.
class ArgumentBuffer {
 public:
  ArgumentBuffer(std::uint8_t* data, std::int32_t capacity, std::int32_t length)
      : data_(data), capacity_(capacity), length_(length) {}
  ~ArgumentBuffer() { std::free(data_); }
  ArgumentBuffer(const ArgumentBuffer&) = delete;
  ArgumentBuffer& operator=(const ArgumentBuffer&) = delete;

  WireReader reader() const {
    if (capacity_ < 0) throw negative("capacity", capacity_);
    if (length_ < 0) throw negative("length", length_);
    return WireReader(data_, data_ == nullptr ? 0 : static_cast<std::size_t>(capacity_),
                      static_cast<std::size_t>(length_));
  }

 private:
  static WireError negative(const char* what, std::int32_t value) {
    return WireError("the call carries a negative " + std::string(what) + " (" +
                     std::to_string(value) + ")");
  }

  std::uint8_t* data_;
  std::int32_t capacity_;
  std::int32_t length_;
};

const OperationGlue& select_operation(std::int32_t id, bool synchronous) {
  const OperationInfo* info = find_operation(id);
  const bool isSync = info != nullptr && info->mode == OperationMode::Sync;
  if (info == nullptr || isSync != synchronous) {
    fatal_internal_error(std::string(synchronous ? "core_dispatch_sync" : "core_dispatch_async") +
                         " received function id " + std::to_string(id) +
                         (info == nullptr ? ", which names no operation"
                                          : ", which names the operation " +
                                                std::string(info->name) + " of the other kind") +
                         "; the two sides of the bridge do not match");
  }
  return kOperationGlue[id - 1];
}

zt_sync_reply hand_back(WireWriter&& reply) {
  if (reply.size() > static_cast<std::size_t>(INT32_MAX)) {
    reply = panic_reply("the reply is larger than 2 GiB");
  }
  const std::size_t size = reply.size();
  return {reply.release(), static_cast<std::int32_t>(size)};
}

void run_guarded(std::int64_t port, const AsyncTask& task) {
  try {
    task();
  } catch (...) {
    post_reply(port, panic_reply(failure_report(std::current_exception())));
  }
}

}  // namespace
}  // namespace zt::bridge

using namespace zt::bridge;

extern "C" {

int32_t core_content_hash(void) { return kContentHash; }

void core_dispatch_async(int32_t function_id, int64_t reply_port, uint8_t* buffer, int32_t capacity,
                         int32_t length) {
  const OperationGlue& glue = select_operation(function_id, false);
  Executor& executor = Executor::instance();
  try {
    AsyncTask task;
    {
      ArgumentBuffer arguments(buffer, capacity, length);
      WireReader in = arguments.reader();
      task = glue.prepareAsync(in, reply_port);
    }
    auto job = [reply_port, task = std::move(task)] { run_guarded(reply_port, task); };
    if (kOperations[function_id - 1].name == std::string_view("init_app")) {
      executor.run_on_worker_pool(std::move(job));
    } else {
      executor.runtime().spawn(std::move(job));
    }
  } catch (...) {
    post_reply(reply_port, panic_reply(failure_report(std::current_exception())));
  }
}

zt_sync_reply core_dispatch_sync(int32_t function_id, uint8_t* buffer, int32_t capacity,
                                 int32_t length) {
  const OperationGlue& glue = select_operation(function_id, true);
  Executor::instance();
  try {
    ArgumentBuffer arguments(buffer, capacity, length);
    WireReader in = arguments.reader();
    return hand_back(glue.runSync(in));
  } catch (...) {
    return hand_back(panic_reply(failure_report(std::current_exception())));
  }
}

void core_deliver_output(int32_t call_id, uint8_t* buffer, int32_t capacity, int32_t length) {
  deliver_callback_output(call_id, buffer, capacity, length);
}

uint8_t* core_buffer_new(int32_t length) {
  const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
  return static_cast<uint8_t*>(std::calloc(size == 0 ? 1 : size, 1));
}

uint8_t* core_buffer_resize(uint8_t* buffer, int32_t old_length, int32_t new_length) {
  const std::size_t oldSize = old_length > 0 ? static_cast<std::size_t>(old_length) : 0;
  const std::size_t newSize = new_length > 0 ? static_cast<std::size_t>(new_length) : 0;
  auto* resized = static_cast<uint8_t*>(std::realloc(buffer, newSize == 0 ? 1 : newSize));
  if (resized != nullptr && newSize > oldSize) {
    std::memset(resized + oldSize, 0, newSize - oldSize);
  }
  return resized;
}

void core_buffer_free(uint8_t* buffer, int32_t) { std::free(buffer); }

void core_free_sync_reply(uint8_t* data, int32_t length) {
  if (length > 0) std::free(data);
}

void core_store_post_function(zt_post_fn post) { store_post_function(post); }

intptr_t core_init_messaging(const zt_messaging_api* api) {
  if (api == nullptr) return ZT_MESSAGING_NO_TABLE;
  if (api->version != ZT_MESSAGING_API_VERSION || api->size < sizeof(zt_messaging_api)) {
    return ZT_MESSAGING_VERSION_MISMATCH;
  }
  if (api->post != nullptr) store_post_function(api->post);
  return ZT_MESSAGING_OK;
}

zt_shutdown_fn core_shutdown_callback(void) { return register_shutdown_callback(); }

void core_free_posted_buffer(void* owner) { std::free(owner); }

}  // extern "C"
