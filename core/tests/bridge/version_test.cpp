#include <gtest/gtest.h>

#include <string>

#include "bridge/version.h"

TEST(CoreVersion, IsOneOneZero) { EXPECT_EQ(std::string(zt::core::coreVersion()), "1.1.0"); }
