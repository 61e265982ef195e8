// The two generated codecs must describe one bridge: same hash, same operation table,
// ids in the byte order of the names.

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

TEST(GeneratedTables, CoreIdsFollowTheByteOrderOfTheNames) {
  ASSERT_EQ(core::kOperationCount, 52);
  for (int i = 0; i < core::kOperationCount; ++i) {
    EXPECT_EQ(core::kOperations[i].id, i + 1);
    if (i > 0) {
      EXPECT_LT(core::kOperations[i - 1].name, core::kOperations[i].name)
          << "operation " << core::kOperations[i].id;
    }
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
  EXPECT_STREQ(client::kOperations[38 - 1].clientName, "scanJunkFiles");
  EXPECT_STREQ(client::kOperations[42 - 1].clientName, "scanMalwareHeuristicsCancellable");
}
