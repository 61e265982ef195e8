#include "loaded_core.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>

// Under LeakSanitizer: its tracer crashes at exit while it follows the thread-local storage
// of the library loaded with dlopen through the intercepted __tls_get_addr. Without that
// interception the leak check itself still runs.
extern "C" const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }

namespace zt::testing {
namespace {

struct RecorderState {
  std::mutex lock;
  std::condition_variable arrived;
  std::vector<PostedMessage> messages;
  std::set<std::int64_t> closed;
  std::size_t finalised = 0;
};

RecorderState& state() {
  static RecorderState* recorder = new RecorderState();
  return *recorder;
}

template <class T>
T bind(void* handle, const char* name) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) throw std::runtime_error(std::string("missing entry ") + name);
  return reinterpret_cast<T>(symbol);
}

std::string libraryPath() {
  const char* path = std::getenv("ZELMOR_TARVO_CORE_LIB");
  if (path == nullptr || *path == '\0')
    throw std::runtime_error("ZELMOR_TARVO_CORE_LIB is not set");
  return path;
}

}  // namespace

PostRecorder& PostRecorder::instance() {
  static PostRecorder recorder;
  return recorder;
}

bool PostRecorder::post(std::int64_t port, zt_message* message) {
  RecorderState& s = state();
  {
    std::lock_guard lock(s.lock);
    if (s.closed.count(port) != 0) return false;
    s.messages.push_back({port, Bytes(message->data, message->data + message->length)});
    if (message->finalizer != nullptr) ++s.finalised;
  }
  if (message->finalizer != nullptr) message->finalizer(message->owner);
  s.arrived.notify_all();
  return true;
}

void PostRecorder::reset() {
  std::lock_guard lock(state().lock);
  state().messages.clear();
  state().closed.clear();
  state().finalised = 0;
}

void PostRecorder::closePort(std::int64_t port) {
  std::lock_guard lock(state().lock);
  state().closed.insert(port);
}

std::vector<Bytes> PostRecorder::waitFor(std::int64_t port, std::size_t count,
                                         std::chrono::milliseconds limit) {
  RecorderState& s = state();
  std::unique_lock lock(s.lock);
  std::vector<Bytes> found;
  s.arrived.wait_for(lock, limit, [&] {
    found.clear();
    for (const auto& message : s.messages) {
      if (message.port == port) found.push_back(message.bytes);
    }
    return found.size() >= count;
  });
  return found;
}

std::vector<PostedMessage> PostRecorder::all() {
  std::lock_guard lock(state().lock);
  return state().messages;
}

std::size_t PostRecorder::finalisedCount() {
  std::lock_guard lock(state().lock);
  return state().finalised;
}

LoadedCore& LoadedCore::shared() {
  static LoadedCore* core = new LoadedCore(libraryPath());
  return *core;
}

std::unique_ptr<LoadedCore> LoadedCore::freshCopy() {
  namespace fs = std::filesystem;
  static int copies = 0;
  const fs::path copy = fs::temp_directory_path() / ("zt_core_copy_" + std::to_string(getpid()) +
                                                     "_" + std::to_string(++copies) + ".so");
  fs::copy_file(libraryPath(), copy, fs::copy_options::overwrite_existing);
  auto core = std::unique_ptr<LoadedCore>(new LoadedCore(copy.string()));
  core->copyPath_ = copy.string();
  return core;
}

LoadedCore::LoadedCore(const std::string& path) {
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) throw std::runtime_error(dlerror());
  contentHash = bind<decltype(contentHash)>(handle_, "core_content_hash");
  dispatchAsync = bind<decltype(dispatchAsync)>(handle_, "core_dispatch_async");
  dispatchSync = bind<decltype(dispatchSync)>(handle_, "core_dispatch_sync");
  deliverOutput = bind<decltype(deliverOutput)>(handle_, "core_deliver_output");
  bufferNew = bind<decltype(bufferNew)>(handle_, "core_buffer_new");
  bufferResize = bind<decltype(bufferResize)>(handle_, "core_buffer_resize");
  bufferFree = bind<decltype(bufferFree)>(handle_, "core_buffer_free");
  freeSyncReply = bind<decltype(freeSyncReply)>(handle_, "core_free_sync_reply");
  storePostFunction = bind<decltype(storePostFunction)>(handle_, "core_store_post_function");
  initMessaging = bind<decltype(initMessaging)>(handle_, "core_init_messaging");
  shutdownCallback = bind<decltype(shutdownCallback)>(handle_, "core_shutdown_callback");
  freePostedBuffer = bind<decltype(freePostedBuffer)>(handle_, "core_free_posted_buffer");
  storePostFunction(&PostRecorder::post);
}

// The library stays loaded: its threads may still run. Only the copied file goes.
LoadedCore::~LoadedCore() {
  if (!copyPath_.empty()) std::filesystem::remove(copyPath_);
}

Bytes LoadedCore::callSync(std::int32_t id, const Bytes& arguments) {
  const auto capacity = static_cast<std::int32_t>(arguments.size() < 8 ? 8 : arguments.size());
  std::uint8_t* buffer = bufferNew(capacity);
  if (!arguments.empty()) std::memcpy(buffer, arguments.data(), arguments.size());
  const zt_sync_reply answer =
      dispatchSync(id, buffer, capacity, static_cast<std::int32_t>(arguments.size()));
  Bytes bytes(answer.data, answer.data + answer.length);
  freeSyncReply(answer.data, answer.length);
  return bytes;
}

void LoadedCore::callAsync(std::int32_t id, std::int64_t port, const Bytes& arguments) {
  const auto capacity = static_cast<std::int32_t>(arguments.size() < 8 ? 8 : arguments.size());
  std::uint8_t* buffer = bufferNew(capacity);
  if (!arguments.empty()) std::memcpy(buffer, arguments.data(), arguments.size());
  dispatchAsync(id, port, buffer, capacity, static_cast<std::int32_t>(arguments.size()));
}

Bytes u64Bytes(std::uint64_t value) {
  Bytes bytes(8);
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

Bytes textBytes(const std::string& text) {
  const auto count = static_cast<std::uint32_t>(text.size());
  Bytes bytes{static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8),
              static_cast<std::uint8_t>(count >> 16), static_cast<std::uint8_t>(count >> 24)};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes reply(std::uint8_t action, const Bytes& payload) { return concat({Bytes{action}, payload}); }

}  // namespace zt::testing
