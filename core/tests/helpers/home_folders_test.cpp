#include "helpers/home_folders.h"

#include <gtest/gtest.h>

#include "support/fake_environment.h"

namespace {

using namespace zt::helpers;
using zt::testing::FakeEnvironment;

TEST(HomeFolders, ComeFromHomeAndSitBelowItWithSingleSeparators) {
  FakeEnvironment env;
  env.variables["HOME"] = "/tmp/zt-home/";
  env.databaseHome = "/ignored";
  zt::platform::ScopedEnvironment guard(env);
  EXPECT_EQ(home_dir(), std::filesystem::path("/tmp/zt-home/"));
  EXPECT_EQ(home_application_support_dir(), "/tmp/zt-home/Library/Application Support");
  EXPECT_EQ(home_caches_dir(), "/tmp/zt-home/Library/Caches");
  EXPECT_EQ(home_preferences_dir(), "/tmp/zt-home/Library/Preferences");
  EXPECT_EQ(home_desktop_dir(), "/tmp/zt-home/Desktop");
  EXPECT_EQ(home_documents_dir(), "/tmp/zt-home/Documents");
  EXPECT_EQ(home_downloads_dir(), "/tmp/zt-home/Downloads");
  EXPECT_EQ(home_pictures_dir(), "/tmp/zt-home/Pictures");
  EXPECT_EQ(home_movies_dir(), "/tmp/zt-home/Movies");
}

TEST(HomeFolders, FallBackToTheUserDatabaseWhenHomeIsEmptyOrUnset) {
  FakeEnvironment env;
  env.variables["HOME"] = "";
  env.databaseHome = "/tmp/from-database";
  zt::platform::ScopedEnvironment guard(env);
  EXPECT_EQ(home_dir_from_env(), std::filesystem::path("/tmp/from-database"));
  env.variables.clear();
  EXPECT_EQ(home_downloads_dir(), "/tmp/from-database/Downloads");
}

TEST(HomeFolders, AreAbsentWithoutHomeOrUsableRecord) {
  FakeEnvironment env;
  env.databaseHome = "";
  zt::platform::ScopedEnvironment guard(env);
  EXPECT_EQ(home_dir(), std::nullopt);
  EXPECT_EQ(home_caches_dir(), std::nullopt);
  EXPECT_EQ(home_movies_dir(), std::nullopt);
}

}  // namespace
