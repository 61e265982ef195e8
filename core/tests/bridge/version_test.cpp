#include "bridge/version.h"

#include <gtest/gtest.h>

#include <string>

TEST(CoreVersion, IsOneOneZero) { EXPECT_EQ(std::string(zt::bridge::core_version()), "1.1.0"); }
