#include <gtest/gtest.h>

#include "cleaner/category_scanners.h"
#include "cleaner/project_roots.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

using testing::days_ago;

TEST(DevEnvironments, AndroidThenToolchainsThenXcodeWithOneProcessRead) {
  testing::ScanFixture f;
  int reads = 0;
  f.environment().processes = [&] {
    ++reads;
    return std::vector<std::vector<std::string>>{};
  };
  f.file("Library/Developer/Xcode/DocumentationCache/d", 10, days_ago(1));
  f.file(".gradle/wrapper/dists/gradle-7.0-bin/x/g.zip", 10, days_ago(60));
  f.temp().write("home/.android/avd/Phone.ini", "");
  f.temp().write("home/.android/avd/Phone.avd/config.ini", "image.sysdir.1=x\n");
  f.temp().write("home/.nvm/alias/default", "20\n");
  f.file(".nvm/versions/node/v20.1.0/bin/node", 10, days_ago(1));
  f.file(".nvm/versions/node/v18.1.0/bin/node", 10, days_ago(1));
  f.temp().write("home/code/app/.nvmrc", "18\n");
  store_project_roots({(f.home() / "code").string()});
  const auto findings = testing::run_family(scan_dev_environments, f.environment());
  store_project_roots({});
  std::vector<std::string> codes;
  for (const auto& item : findings.items) codes.emplace_back(item.label.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"androidEmulator", "oldToolchainPinned",
                                             "gradleDistribution", "xcodeDocumentationCache"}));
  EXPECT_EQ(reads, 1);

  f.environment().home.reset();
  EXPECT_TRUE(testing::run_family(scan_dev_environments, f.environment()).items.empty());
}

}  // namespace
}  // namespace zt::cleaner
