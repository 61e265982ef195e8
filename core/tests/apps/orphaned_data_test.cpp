#include "apps/orphaned_data.h"

#include <gtest/gtest.h>

#include "apps_test_support.h"
#include "engines/apps_engine.h"
#include "support/fake_environment.h"

namespace {

using namespace zt::apps;
namespace zts = zt::testing;
namespace bridge = zt::bridge;

using Identities = std::vector<InstalledAppIdentity>;

class OrphanedDataTest : public ::testing::Test {
 protected:
  OrphanedDataTest() : home_(dir_.mkdir("home").string()) {}

  void file(const std::string& relative, std::size_t bytes = 10) {
    dir_.write("home/Library/" + relative, std::string(bytes, 'x'));
  }

  std::map<std::string, std::vector<std::string>> groups(const Identities& identities = {}) {
    std::map<std::string, std::vector<std::string>> byOwner;
    for (const auto& group : scan_orphaned_data_with(identities)) {
      auto& names = byOwner[group.owner + " | " + group.displayName];
      for (const auto& file : group.files) {
        names.push_back(std::filesystem::path(file.path).filename().string() + ":" + file.category);
      }
    }
    return byOwner;
  }

  zts::TempDir dir_;
  zts::ScopedHome home_;
};

TEST_F(OrphanedDataTest, SystemAndHiddenAndOwnDataAreNeverListed) {
  file("Application Support/com.apple.something/x");
  file("Application Support/AppleSomething/x");
  file("Caches/.hidden/x");
  file("Caches/CloudKit/x");
  file("Caches/zelmor_tarvo/x");
  file("Preferences/com.apple.finder.plist");
  file("Preferences/COM.APPLE.dock.plist");
  file("Preferences/AppleThing.plist");
  file("Saved Application State/com.apple.Terminal.savedState/x");
  file("Containers/com.apple.mail/x");
  EXPECT_TRUE(groups().empty());
}

TEST_F(OrphanedDataTest, DataOfInstalledApplicationsIsOwned) {
  file("Application Support/Acme Photo Pro/x");
  file("Application Support/Photo/x");
  file("Caches/com.acme.photo.cache/x");
  file("Preferences/AcmePhoto.plist");
  EXPECT_TRUE(groups({{"Acme Photo", "com.acme.photo", "", ""}}).empty());
}

TEST_F(OrphanedDataTest, GroupsByTheLastPartOfReverseDomainNames) {
  file("Containers/com.acme.photo/Data/x", 50);
  file("Application Support/Photo/x", 20);
  file("Application Support/photo/x", 5);
  file("Preferences/com.acme.photo.plist", 3);
  file("Saved Application State/com.acme.photo.savedState/w", 4);
  const auto result = groups();
  EXPECT_EQ(result, (std::map<std::string, std::vector<std::string>>{
                        {"Photo | com.acme.photo",
                         {"Photo:appSupport", "com.acme.photo.plist:preferences",
                          "com.acme.photo.savedState:savedState", "com.acme.photo:container"}},
                        {"photo | photo", {"photo:appSupport"}}}));
}

TEST_F(OrphanedDataTest, EmptyEntriesFormNoGroupAndDeepFilesDoNotCount) {
  dir_.mkdir("home/Library/Application Support/Empty");
  file("Caches/zero", 0);
  file("Containers/org.example.deep/1/2/3/4/five", 7);
  file("Containers/org.example.deep/1/2/3/4/5/six", 1000);
  file("Caches/Big/x", 500);
  const auto result = scan_orphaned_data_with({});
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0].owner, "Big");
  EXPECT_EQ(result[0].totalSize, 500u);
  EXPECT_EQ(result[1].owner, "Deep");
  EXPECT_EQ(result[1].displayName, "org.example.deep");
  EXPECT_EQ(result[1].totalSize, 7u);
}

TEST_F(OrphanedDataTest, NoHomeNoGroups) {
  zts::FakeEnvironment noHome;
  zt::platform::ScopedEnvironment guard(noHome);
  file("Caches/Big/x", 500);
  EXPECT_TRUE(scan_orphaned_data_with({}).empty());
}

TEST(OrphanRules, KeysAndIdentifiers) {
  EXPECT_EQ(orphan_group_key("com.acme.photo"), "Photo");
  EXPECT_EQ(orphan_group_key("acme.photo"), "acme.photo");
  EXPECT_EQ(orphan_group_key("com.acme."), "com.acme.");
  EXPECT_EQ(orphan_group_key("org.example.ßeta"), "SSeta");

  const std::vector<bridge::LeftoverFileData> files{
      {"/Users/me/Library/Preferences/com.acme.photo.plist", 1, "preferences", 0, {}},
      {"/Users/me/Library/Containers/com.acme.photo/x", 1, "container", 1, {}}};
  EXPECT_EQ(orphan_group_identifier("Photo", files), "com.acme.photo");
  EXPECT_EQ(orphan_group_identifier("Photo", {files[0]}), "Photo");
}

}  // namespace
