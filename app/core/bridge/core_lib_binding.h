#pragma once

#include <QString>
#include <memory>
#include <string>
#include <unordered_map>

#include "bridge_client_wire.h"
#include "core/bridge/dynamic_library.h"
#include "zelmor_tarvo_core.h"

namespace zt::app {

// An argument buffer handed to a dispatch entry: from then on it belongs to the core.
struct ArgumentBlock {
  uchar* data;
  qint32 capacity;
  qint32 length;
};

// The entries of the opened core library. Each is looked up by its exported name the
// first time it is used, and kept.
class CoreLibBinding {
 public:
  using FreeSyncReply = void (*)(uint8_t* data, int32_t length);

  explicit CoreLibBinding(std::shared_ptr<OpenedLibrary> library);

  const OpenedLibrary& library() const { return *library_; }

  // A missing entry here fails with an argument error that explains what it means.
  qint32 contentHash();
  void storePostFunction(zt_post_fn post);

  intptr_t initMessaging(const zt_messaging_api& api);
  zt_shutdown_fn shutdownCallback();

  void dispatchAsync(qint32 functionId, qint64 replyPort, const ArgumentBlock& arguments);
  zt_sync_reply dispatchSync(qint32 functionId, const ArgumentBlock& arguments);
  FreeSyncReply freeSyncReply();

  // core_buffer_new / core_buffer_resize, and core_buffer_free for a buffer that is
  // never handed over because its encoding failed.
  bridge::client::WireWriter::Allocator allocator();

 private:
  void* lookup(const char* name);
  void* lookupExplained(const char* name);
  template <class Function>
  Function entry(const char* name) {
    return reinterpret_cast<Function>(lookup(name));
  }

  std::shared_ptr<OpenedLibrary> library_;
  std::unordered_map<std::string, void*> entries_;
};

}  // namespace zt::app
