#pragma once

// Loads the built libzelmor_tarvo_core.so (ZELMOR_TARVO_CORE_LIB) the way the client
// does, with a post function that records every message it accepts.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zelmor_tarvo_core.h"

namespace zt::testing {

using Bytes = std::vector<std::uint8_t>;

struct PostedMessage {
  std::int64_t port;
  Bytes bytes;
};

// The recording post function: copies each message, then runs its finaliser as the
// client's runtime would when it drops the message. Ports listed as closed refuse.
class PostRecorder {
 public:
  static PostRecorder& instance();
  static bool post(std::int64_t port, zt_message* message);

  void reset();
  void closePort(std::int64_t port);
  // Waits until `count` messages have reached `port` (or the time runs out).
  std::vector<Bytes> waitFor(std::int64_t port, std::size_t count,
                             std::chrono::milliseconds limit = std::chrono::seconds(10));
  std::vector<PostedMessage> all();
  std::size_t finalisedCount();
};

class LoadedCore {
 public:
  // The library from ZELMOR_TARVO_CORE_LIB, shared by every test of the process.
  static LoadedCore& shared();
  // A private copy of the library with its own process-wide state, for tests that need
  // the state of a fresh process.
  static std::unique_ptr<LoadedCore> freshCopy();

  ~LoadedCore();

  // Hands the core an argument buffer holding `arguments` and returns the reply bytes.
  Bytes callSync(std::int32_t id, const Bytes& arguments);
  void callAsync(std::int32_t id, std::int64_t port, const Bytes& arguments);

  decltype(&core_content_hash) contentHash;
  decltype(&core_dispatch_async) dispatchAsync;
  decltype(&core_dispatch_sync) dispatchSync;
  decltype(&core_deliver_output) deliverOutput;
  decltype(&core_buffer_new) bufferNew;
  decltype(&core_buffer_resize) bufferResize;
  decltype(&core_buffer_free) bufferFree;
  decltype(&core_free_sync_reply) freeSyncReply;
  decltype(&core_store_post_function) storePostFunction;
  decltype(&core_init_messaging) initMessaging;
  decltype(&core_shutdown_callback) shutdownCallback;
  decltype(&core_free_posted_buffer) freePostedBuffer;

 private:
  explicit LoadedCore(const std::string& path);
  void* handle_ = nullptr;
  std::string copyPath_;
};

// Operation ids of the core's entry points, as the bridge schema numbers them.
constexpr std::int32_t kCancelScan = 1;
constexpr std::int32_t kCheckFileIntegrity = 2;
constexpr std::int32_t kDeletionRefusal = 7;
constexpr std::int32_t kDnsLookup = 8;
constexpr std::int32_t kGetAppDataDir = 13;
constexpr std::int32_t kGetCoreVersion = 15;
constexpr std::int32_t kGetDevicePlatform = 18;
constexpr std::int32_t kGetPlatformInfo = 21;
constexpr std::int32_t kGetSystemInfo = 25;
constexpr std::int32_t kInitApp = 27;
constexpr std::int32_t kIsScanCancelled = 28;
constexpr std::int32_t kLinuxUninstallPlan = 30;
constexpr std::int32_t kNewScanToken = 31;
constexpr std::int32_t kRunToolCommand = 33;
constexpr std::int32_t kScanJunkFiles = 37;
constexpr std::int32_t kScanJunkFilesReporting = 38;
constexpr std::int32_t kScanProjects = 46;
constexpr std::int32_t kSetAppDataDir = 47;
constexpr std::int32_t kSetCleanerProjectRoots = 48;
constexpr std::int32_t kUninstallApp = 51;

// Argument and reply bytes.
Bytes u64Bytes(std::uint64_t value);
Bytes textBytes(const std::string& text);
Bytes concat(std::initializer_list<Bytes> parts);
Bytes reply(std::uint8_t action, const Bytes& payload = {});

}  // namespace zt::testing
