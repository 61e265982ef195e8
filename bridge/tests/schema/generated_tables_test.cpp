// The two generated codecs must describe one bridge: same hash, same operation table, and
// every operation under the id that clients call it by.

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "zt_bridge/client_operations.h"
#include "zt_bridge/core_operations.h"

namespace core = zt::bridge;
namespace client = zt::bridge::client;

TEST(GeneratedTables, CoreAndClientCarryTheSameContentHash) {
  EXPECT_EQ(core::kContentHash, client::kContentHash);
}

// Every operation with the id and mode a client calls it by. Ids never move: the first 51
// were given in the byte order of the names, and an operation added later takes the next id.
struct PublishedOperation {
  int id;
  std::string_view name;
  core::OperationMode mode;
};

constexpr auto S = core::OperationMode::Sync;
constexpr auto A = core::OperationMode::Async;
constexpr auto T = core::OperationMode::Stream;

constexpr PublishedOperation kPublishedOperations[] = {
    {1, "cancel_scan", S},
    {2, "check_file_integrity", A},
    {3, "clean_junk_files", T},
    {4, "compute_file_checksums", A},
    {5, "compute_file_integrity", A},
    {6, "decrypt_file", A},
    {7, "deletion_refusal", S},
    {8, "dns_lookup", A},
    {9, "encrypt_file", A},
    {10, "find_app_leftovers", A},
    {11, "find_duplicates", A},
    {12, "get_active_connections", A},
    {13, "get_app_data_dir", S},
    {14, "get_battery_info", A},
    {15, "get_core_version", S},
    {16, "get_detailed_metrics", A},
    {17, "get_device_name", S},
    {18, "get_device_platform", S},
    {19, "get_disk_health", A},
    {20, "get_dns_config", A},
    {21, "get_platform_info", S},
    {22, "get_privacy_permissions", A},
    {23, "get_process_list", A},
    {24, "get_startup_items", A},
    {25, "get_system_info", S},
    {26, "get_wifi_info", A},
    {27, "init_app", A},
    {28, "is_scan_cancelled", S},
    {29, "kill_process", A},
    {30, "linux_uninstall_plan", A},
    {31, "new_scan_token", S},
    {32, "run_security_audit", A},
    {33, "run_tool_command", A},
    {34, "run_traceroute", A},
    {35, "scan_disk_usage", A},
    {36, "scan_installed_apps", A},
    {37, "scan_junk_files", A},
    {38, "scan_junk_files_reporting", T},
    {39, "scan_large_files", A},
    {40, "scan_malware_heuristics", A},
    {41, "scan_malware_heuristics_cancellable", A},
    {42, "scan_nearby_networks", A},
    {43, "scan_network_devices", A},
    {44, "scan_orphaned_data", A},
    {45, "scan_ports", A},
    {46, "scan_projects", T},
    {47, "set_app_data_dir", S},
    {48, "set_cleaner_project_roots", S},
    {49, "set_startup_item_enabled", A},
    {50, "shred_files", A},
    {51, "uninstall_app", A},
    {52, "empty_trash", A},
    {53, "run_tool_command_cancellable", A},
};

TEST(GeneratedTables, EveryOperationKeepsItsPublishedIdAndMode) {
  ASSERT_EQ(core::kOperationCount, static_cast<int>(std::size(kPublishedOperations)));
  for (const auto& published : kPublishedOperations) {
    const core::OperationInfo* found = core::find_operation(published.id);
    ASSERT_NE(found, nullptr) << published.name;
    EXPECT_EQ(found->id, published.id) << published.name;
    EXPECT_EQ(std::string_view(found->name), published.name) << "id " << published.id;
    EXPECT_EQ(static_cast<int>(found->mode), static_cast<int>(published.mode)) << published.name;
  }
}

TEST(GeneratedTables, TheFirstIdsFollowTheByteOrderOfTheNames) {
  for (int i = 1; i < 51; ++i) {
    EXPECT_LT(std::string_view(core::kOperations[i - 1].name),
              std::string_view(core::kOperations[i].name))
        << "operation " << core::kOperations[i].id;
  }
}

TEST(GeneratedTables, ClientTableMatchesTheCore) {
  ASSERT_EQ(client::kOperationCount, core::kOperationCount);
  for (int i = 0; i < core::kOperationCount; ++i) {
    EXPECT_EQ(client::kOperations[i].id, core::kOperations[i].id);
    EXPECT_EQ(std::string_view(client::kOperations[i].name), core::kOperations[i].name);
    EXPECT_EQ(static_cast<int>(client::kOperations[i].mode),
              static_cast<int>(core::kOperations[i].mode));
  }
}

TEST(GeneratedTables, ClientNamesAreTheCamelCaseOfTheCoreNames) {
  EXPECT_STREQ(client::kOperations[37 - 1].clientName, "scanJunkFiles");
  EXPECT_STREQ(client::kOperations[41 - 1].clientName, "scanMalwareHeuristicsCancellable");
  EXPECT_STREQ(client::kOperations[52 - 1].clientName, "emptyTrash");
  EXPECT_STREQ(client::kOperations[53 - 1].clientName, "runToolCommandCancellable");
}
