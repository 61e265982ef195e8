#pragma once

// Loads the built libzelmor_tarvo_core.so (ZELMOR_TARVO_CORE_LIB) the way the client
// does, with a post function that records every message it accepts.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zelmor_tarvo_core.h"
#include "zt_bridge/core_operations.h"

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

// Operation ids of the core's entry points, found by name in the generated table.
constexpr std::int32_t operation_id(std::string_view name) {
  for (const auto& operation : zt::bridge::kOperations) {
    if (operation.name == name) return operation.id;
  }
  return 0;
}
constexpr std::int32_t kCancelScan = operation_id("cancel_scan");
constexpr std::int32_t kCheckFileIntegrity = operation_id("check_file_integrity");
constexpr std::int32_t kDeletionRefusal = operation_id("deletion_refusal");
constexpr std::int32_t kDnsLookup = operation_id("dns_lookup");
constexpr std::int32_t kGetAppDataDir = operation_id("get_app_data_dir");
constexpr std::int32_t kGetCoreVersion = operation_id("get_core_version");
constexpr std::int32_t kGetDevicePlatform = operation_id("get_device_platform");
constexpr std::int32_t kGetPlatformInfo = operation_id("get_platform_info");
constexpr std::int32_t kGetSystemInfo = operation_id("get_system_info");
constexpr std::int32_t kInitApp = operation_id("init_app");
constexpr std::int32_t kIsScanCancelled = operation_id("is_scan_cancelled");
constexpr std::int32_t kLinuxUninstallPlan = operation_id("linux_uninstall_plan");
constexpr std::int32_t kNewScanToken = operation_id("new_scan_token");
constexpr std::int32_t kRunToolCommand = operation_id("run_tool_command");
constexpr std::int32_t kScanJunkFiles = operation_id("scan_junk_files");
constexpr std::int32_t kScanJunkFilesReporting = operation_id("scan_junk_files_reporting");
constexpr std::int32_t kScanProjects = operation_id("scan_projects");
constexpr std::int32_t kSetAppDataDir = operation_id("set_app_data_dir");
constexpr std::int32_t kSetCleanerProjectRoots = operation_id("set_cleaner_project_roots");
constexpr std::int32_t kUninstallApp = operation_id("uninstall_app");

// Argument and reply bytes.
Bytes u64Bytes(std::uint64_t value);
Bytes textBytes(const std::string& text);
Bytes concat(std::initializer_list<Bytes> parts);
Bytes reply(std::uint8_t action, const Bytes& payload = {});

}  // namespace zt::testing
