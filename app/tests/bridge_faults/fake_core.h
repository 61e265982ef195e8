#pragma once

// Reaches the control entries of the fake core library (tests/fixtures/fake_core) and
// starts the process-wide bridge on it.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>

#include "bridge_client_wire.h"
#include "core/bridge/bridge_service.h"
#include "core/bridge/core_library_locator.h"
#include "support/bridge_test_support.h"

namespace zt::app::testing {

class FakeCore {
 public:
  static FakeCore& instance() {
    static FakeCore fake;
    return fake;
  }

  // Starts BridgeService on the fake core, once per process.
  static void startBridge() {
    qputenv(kCoreLibraryVariable, ZT_FAKE_CORE);
    ASSERT_EQ(failureOf(BridgeService::initialize()), nullptr);
  }

  void setContentHash(int32_t hash) {
    entry<void (*)(int32_t)>("fake_core_set_content_hash")(hash);
  }
  void setReply(int32_t functionId, const QByteArray& bytes) {
    entry<void (*)(int32_t, const uint8_t*, int32_t)>("fake_core_set_reply")(
        functionId, reinterpret_cast<const uint8_t*>(bytes.constData()),
        static_cast<int32_t>(bytes.size()));
  }
  void clearReplies() { entry<void (*)()>("fake_core_clear_replies")(); }
  int32_t dispatchCount() { return entry<int32_t (*)()>("fake_core_dispatch_count")(); }
  int32_t lastFunction() { return entry<int32_t (*)()>("fake_core_last_function")(); }
  int64_t lastPort() { return entry<int64_t (*)()>("fake_core_last_port")(); }
  QByteArray lastArguments() {
    auto read = entry<int32_t (*)(uint8_t*, int32_t)>("fake_core_last_arguments");
    QByteArray bytes(read(nullptr, 0), '\0');
    read(reinterpret_cast<uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()));
    return bytes;
  }
  bool post(int64_t port, const QByteArray& bytes) {
    return entry<bool (*)(int64_t, const uint8_t*, int32_t)>("fake_core_post")(
        port, reinterpret_cast<const uint8_t*>(bytes.constData()),
        static_cast<int32_t>(bytes.size()));
  }
  int32_t finalisedCount() { return entry<int32_t (*)()>("fake_core_finalised_count")(); }
  int32_t freedSyncReplies() { return entry<int32_t (*)()>("fake_core_freed_sync_replies")(); }

 private:
  FakeCore() : handle_(dlopen(ZT_FAKE_CORE, RTLD_NOW | RTLD_LOCAL)) {}

  template <class Function>
  Function entry(const char* name) {
    void* address = handle_ != nullptr ? dlsym(handle_, name) : nullptr;
    if (address == nullptr) throw std::runtime_error(std::string("fake core lacks ") + name);
    return reinterpret_cast<Function>(address);
  }

  void* handle_;
};

// Bytes of a reply: the action, then the values in wire encoding.
template <class... Values>
QByteArray replyBytes(quint8 action, const Values&... values) {
  bridge::client::WireWriter out;
  out.putU8(action);
  (encode(out, values), ...);
  return out.toByteArray();
}

// Bytes of the values alone, as arguments are written.
template <class... Values>
QByteArray wireBytes(const Values&... values) {
  bridge::client::WireWriter out;
  (encode(out, values), ...);
  return out.toByteArray();
}

}  // namespace zt::app::testing
