#include "core/bridge/core_lib_binding.h"

#include "core/bridge/bridge_errors.h"
#include "core/bridge/stack_trace.h"

namespace zt::app {

CoreLibBinding::CoreLibBinding(std::shared_ptr<OpenedLibrary> library)
    : library_(std::move(library)) {}

void* CoreLibBinding::lookup(const char* name) {
  const auto found = entries_.find(name);
  if (found != entries_.end()) return found->second;
  void* address = library_->symbol(name);
  entries_.emplace(name, address);
  return address;
}

void* CoreLibBinding::lookupExplained(const char* name) {
  try {
    return lookup(name);
  } catch (const BridgeArgumentError& error) {
    throw BridgeArgumentError(
        QString::fromUtf8(error.what()) +
        QStringLiteral("\nThis usually means that the core library was not loaded correctly.") +
        QStringLiteral("\nLibrary: ") + library_->debugText() + QStringLiteral("\nStack trace:\n") +
        currentStackTrace());
  }
}

qint32 CoreLibBinding::contentHash() {
  return reinterpret_cast<decltype(&core_content_hash)>(lookupExplained("core_content_hash"))();
}

void CoreLibBinding::storePostFunction(zt_post_fn post) {
  reinterpret_cast<decltype(&core_store_post_function)>(
      lookupExplained("core_store_post_function"))(post);
}

intptr_t CoreLibBinding::initMessaging(const zt_messaging_api& api) {
  return entry<decltype(&core_init_messaging)>("core_init_messaging")(&api);
}

zt_shutdown_fn CoreLibBinding::shutdownCallback() {
  return entry<decltype(&core_shutdown_callback)>("core_shutdown_callback")();
}

void CoreLibBinding::dispatchAsync(qint32 functionId, qint64 replyPort,
                                   const ArgumentBlock& arguments) {
  entry<decltype(&core_dispatch_async)>("core_dispatch_async")(
      functionId, replyPort, arguments.data, arguments.capacity, arguments.length);
}

zt_sync_reply CoreLibBinding::dispatchSync(qint32 functionId, const ArgumentBlock& arguments) {
  return entry<decltype(&core_dispatch_sync)>("core_dispatch_sync")(
      functionId, arguments.data, arguments.capacity, arguments.length);
}

CoreLibBinding::FreeSyncReply CoreLibBinding::freeSyncReply() {
  return entry<FreeSyncReply>("core_free_sync_reply");
}

bridge::client::WireWriter::Allocator CoreLibBinding::allocator() {
  return {entry<decltype(&core_buffer_new)>("core_buffer_new"),
          entry<decltype(&core_buffer_resize)>("core_buffer_resize"),
          entry<decltype(&core_buffer_free)>("core_buffer_free")};
}

}  // namespace zt::app
