#include "bridge/scan_tokens.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zt::bridge;

TEST(ScanTokens, CounterStartsAtOneAndWrapsPastTheLargestValue) {
  TokenCounter counter;
  EXPECT_EQ(counter.next(), 1u);
  EXPECT_EQ(counter.next(), 2u);
  TokenCounter nearEnd(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(nearEnd.next(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(nearEnd.next(), 1u);
}

TEST(ScanTokens, ZeroIsNeverCancelled) {
  CancelledTokens tokens;
  tokens.cancel(0);
  EXPECT_FALSE(tokens.is_cancelled(0));
}

TEST(ScanTokens, ForgettingEndsACancellation) {
  CancelledTokens tokens;
  tokens.cancel(7);
  EXPECT_TRUE(tokens.is_cancelled(7));
  tokens.forget(7);
  EXPECT_FALSE(tokens.is_cancelled(7));
  tokens.forget(8);  // never cancelled: nothing changes
  EXPECT_EQ(tokens.size(), 0u);
}

TEST(ScanTokens, PruningDropsTheOldestHalfAndKeepsTheNewest) {
  CancelledTokens tokens;
  for (std::uint64_t token = 1; token <= 4097; ++token) tokens.cancel(token);
  EXPECT_EQ(tokens.size(), 2049u);
  EXPECT_FALSE(tokens.is_cancelled(2048));
  EXPECT_TRUE(tokens.is_cancelled(2049));
  EXPECT_TRUE(tokens.is_cancelled(4097));
}

TEST(ScanTokens, ACancelledAgainTokenCountsAsNewest) {
  CancelledTokens tokens;
  for (std::uint64_t token = 1; token <= 4096; ++token) tokens.cancel(token);
  tokens.cancel(1);     // the user pressed Stop again on the oldest scan
  tokens.cancel(5000);  // passes the limit
  EXPECT_TRUE(tokens.is_cancelled(1));
  EXPECT_TRUE(tokens.is_cancelled(5000));
  EXPECT_FALSE(tokens.is_cancelled(2));
  EXPECT_EQ(tokens.size(), 2049u);
}
