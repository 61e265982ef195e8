#include "bridge/version.h"

#include <gtest/gtest.h>

#include <string>

TEST(CoreVersion, IsOneOneZero) { EXPECT_EQ(std::string(zt::bridge::coreVersion()), "1.1.0"); }
