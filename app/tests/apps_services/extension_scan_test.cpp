// The browser extension scan over fixture profile folders: two Chromium profiles, localised
// names, switched-off extensions, Firefox's extensions.json and a refused folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "apps_services/fake_runner.h"
#include "apps_services/written_file.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/apps/services/browser_extension_service.h"
#include "support/bridge_test_support.h"

namespace zt::app::apps {
namespace {

using testing::FakeProgramRunner;
using zt::app::testing::settle;

using testing::write;

class ExtensionScanTest : public ::testing::Test {
 protected:
  QString chrome() const { return home.path() + "/chrome"; }
  QString firefox() const { return home.path() + "/firefox"; }

  BrowserExtensionService service() {
    BrowserExtensionService::Places places{home.path(), [this](BrowserKind browser) -> QStringList {
                                             if (browser == BrowserKind::chrome) return {chrome()};
                                             if (browser == BrowserKind::firefox)
                                               return {firefox()};
                                             if (browser == BrowserKind::brave)
                                               return {home.path() + "/brave"};
                                             return {};
                                           }};
    return service(places);
  }
  BrowserExtensionService service(const BrowserExtensionService::Places& places) {
    return BrowserExtensionService(runner, places,
                                   [this](const QString& line) { warnings << line; });
  }

  ExtensionScan scan() { return scan(service()); }
  ExtensionScan scan(BrowserExtensionService scanner) {
    const QFuture<ExtensionScan> future = scanner.scanAll();
    EXPECT_TRUE(settle(future));
    return future.result();
  }

  QTemporaryDir home;
  std::shared_ptr<FakeProgramRunner> runner = std::make_shared<FakeProgramRunner>();
  QStringList warnings;
};

TEST_F(ExtensionScanTest, ChromiumProfilesLocalesAndSettings) {
  write(chrome() + "/Local State",
        R"({"profile":{"info_cache":{"Default":{"name":"Person 1"},"Profile 2":{"name":"Work"},
            "Profile 3":{}}}})");
  const QString blocker = chrome() + "/Default/Extensions/blockerid";
  // Two version folders: the manifest is the last one listed; the size counts both.
  for (const QString& version : {QStringLiteral("1.0_0"), QStringLiteral("2.0_0")}) {
    write(blocker + "/" + version + "/manifest.json",
          R"({"name":"__MSG_appName__","description":"__MSG_missing__","default_locale":"de",
              "version":"2.0","permissions":["tabs","storage"],"optional_permissions":["cookies"]})");
    write(blocker + "/" + version + "/_locales/de/messages.json",
          R"({"APPNAME":{"message":"Blocker DE"}})");
  }
  write(chrome() + "/Default/Preferences",
        R"({"extensions":{"settings":{"blockerid":{"state":0},"other":{}}}})");
  const QString notes = chrome() + "/Profile 2/Extensions/notesid";
  write(notes + "/3.1/manifest.json", R"({"name":"__MSG_title__","version":"3.1"})");
  write(notes + "/3.1/_locales/fr/messages.json", R"({"title":{"message":"Notes FR"}})");
  write(chrome() + "/Profile 2/Extensions/unnamedid/1/manifest.json", R"({"name":"__MSG_gone__"})");
  write(chrome() + "/Profile 2/Extensions/nomanifest/1/readme.txt", "x");

  const ExtensionScan result = scan();
  ASSERT_EQ(result.extensions.size(), 3);
  auto byId = [&](const QString& id) {
    for (const BrowserExtension& e : result.extensions) {
      if (e.id == id) return e;
    }
    ADD_FAILURE() << id.toStdString();
    return BrowserExtension{};
  };
  const BrowserExtension first = byId("blockerid");
  EXPECT_EQ(first.name, "Blocker DE");
  EXPECT_EQ(first.description, std::nullopt);
  EXPECT_EQ(first.version, "2.0");
  EXPECT_EQ(first.profile, "Person 1");
  EXPECT_FALSE(first.active);
  EXPECT_EQ(first.permissions, (QStringList{"tabs", "storage", "cookies"}));
  EXPECT_TRUE(first.hasSensitivePermissions());
  const qint64 written = 2 * (QFileInfo(blocker + "/2.0_0/manifest.json").size() +
                              QFileInfo(blocker + "/2.0_0/_locales/de/messages.json").size());
  EXPECT_EQ(first.size, written);
  EXPECT_EQ(first.path, blocker);
  EXPECT_EQ(byId("notesid").profile, "Work");
  EXPECT_EQ(byId("notesid").name, "Notes FR");
  EXPECT_TRUE(byId("notesid").active);
  EXPECT_EQ(byId("unnamedid").name, "unnamedid");
  EXPECT_TRUE(result.refused.isEmpty());
}

TEST_F(ExtensionScanTest, UnreadableLocalStateScansDefaultOnly) {
  write(chrome() + "/Local State", "not json");
  write(chrome() + "/Default/Extensions/aid/1/manifest.json", R"({"name":"A"})");
  write(chrome() + "/Other/Extensions/bid/1/manifest.json", R"({"name":"B"})");
  const ExtensionScan result = scan();
  ASSERT_EQ(result.extensions.size(), 1);
  EXPECT_EQ(result.extensions.at(0).profile, "Default");
}

TEST_F(ExtensionScanTest, Firefox) {
  write(firefox() + "/abc.default/extensions.json",
        R"({"addons":[
             {"type":"extension","id":"a@x","name":"","defaultLocale":{"name":"Localised"},
              "version":"1","active":false,"size":2048,"path":"/p/a.xpi",
              "userPermissions":{"permissions":["tabs"]},"permissions":["<all_urls>"]},
             {"type":"extension","id":"b@x","name":""},
             {"type":"extension"},
             {"type":"theme","id":"t@x","name":"Theme"}]})");
  write(firefox() + "/broken.default/extensions.json",
        R"({"addons":[{"type":"extension","name":"Kept"},{"type":"extension","name":5},
                      {"type":"extension","name":"Dropped"}]})");
  const ExtensionScan result = scan();
  QList<BrowserExtension> abc;
  QStringList broken;
  for (const BrowserExtension& e : result.extensions) {
    if (e.profile == "abc.default") abc.append(e);
    if (e.profile == "broken.default") broken.append(e.name);
  }
  // A value of the wrong type drops the rest of that profile's entries.
  EXPECT_EQ(broken, QStringList{"Kept"});
  ASSERT_EQ(abc.size(), 3);
  const BrowserExtension& a = abc.at(0);
  EXPECT_EQ(a.name, "Localised");
  EXPECT_FALSE(a.active);
  EXPECT_EQ(a.size, 2048);
  EXPECT_EQ(a.permissions, QStringList{"tabs"});
  EXPECT_EQ(a.profile, "abc.default");
  EXPECT_EQ(abc.at(1).name, "");
  EXPECT_EQ(abc.at(2).name, "Unknown");
  EXPECT_EQ(abc.at(2).path, "");
}

TEST_F(ExtensionScanTest, RefusedFolderNamesTheBrowser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  write(home.path() + "/brave/Default/Extensions/x/1/manifest.json", R"({"name":"X"})");
  write(chrome() + "/Default/Extensions/cid/1/manifest.json", R"({"name":"C"})");
  QFile::setPermissions(home.path() + "/brave/Default/Extensions", QFileDevice::WriteOwner);
  const ExtensionScan result = scan();
  QFile::setPermissions(home.path() + "/brave/Default/Extensions",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(result.refused, QList<BrowserKind>{BrowserKind::brave});
  ASSERT_EQ(result.extensions.size(), 1);
  EXPECT_EQ(result.extensions.at(0).name, "C");
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings.at(0).startsWith("extensions of Brave could not be read: "));
}

// A Linux home: Chromium with a profile the user may not open, the snap Firefox naming its
// profiles in profiles.ini and Chrome from flatpak.
TEST_F(ExtensionScanTest, LinuxCopiesAndAnUnreadableProfile) {
  const QString chromium = home.filePath(".config/chromium");
  write(chromium + "/Local State",
        R"({"profile":{"info_cache":{"Default":{"name":"Ada"},"Profile 1":{"name":"Locked"}}}})");
  write(chromium + "/Default/Extensions/okid/1.0/manifest.json", R"({"name":"Readable"})");
  write(chromium + "/Profile 1/Extensions/hiddenid/1.0/manifest.json", R"({"name":"Hidden"})");
  const QString snapFirefox = home.filePath("snap/firefox/common/.mozilla/firefox");
  write(snapFirefox + "/profiles.ini",
        "[Profile0]\nName=Work\nIsRelative=1\nPath=x1y2.work\n\n"
        "[Profile1]\nName=Home\nIsRelative=1\nPath=abcd.default-release\n");
  write(snapFirefox + "/x1y2.work/extensions.json",
        R"({"addons":[{"type":"extension","id":"w@x","name":"Work Tool"}]})");
  write(snapFirefox + "/abcd.default-release/extensions.json",
        R"({"addons":[{"type":"extension","id":"h@x","name":"Home Tool"}]})");
  write(snapFirefox + "/unnamed/extensions.json",
        R"({"addons":[{"type":"extension","id":"u@x","name":"Not A Profile"}]})");
  write(home.filePath(".var/app/com.google.Chrome/config/google-chrome/Default/Extensions/fid/2/"
                      "manifest.json"),
        R"({"name":"Flatpak Ext"})");
  const bool root = ::geteuid() == 0;
  const QString locked = chromium + "/Profile 1/Extensions";
  QFile::setPermissions(locked, QFileDevice::WriteOwner);

  const UserFolders folders{home.path(), home.filePath(".cache"), home.filePath(".config"),
                            home.filePath(".local/share")};
  const ExtensionScan result =
      scan(service(BrowserExtensionService::Places::forPlatform(folders, TarvoPlatform::linux)));
  QFile::setPermissions(locked,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  QStringList seen;
  for (const BrowserExtension& e : result.extensions) {
    seen << browserDisplayName(e.browser) + " · " + e.profile + " · " + e.name;
  }
  QStringList expected{"Chrome · Default · Flatpak Ext", "Chromium · Ada · Readable"};
  if (root) expected << "Chromium · Locked · Hidden";
  expected << "Firefox · Work · Work Tool"
           << "Firefox · Home · Home Tool";
  EXPECT_EQ(seen, expected);
  if (root) return;
  EXPECT_EQ(result.refused, QList<BrowserKind>{BrowserKind::chromium});
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings.at(0).startsWith("extensions of Chromium could not be read: "));
}

TEST_F(ExtensionScanTest, AnUnreadableExtensionsFileIsRefusedToo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  write(firefox() + "/a.default/extensions.json",
        R"({"addons":[{"type":"extension","name":"Shut"}]})");
  write(firefox() + "/b.default/extensions.json",
        R"({"addons":[{"type":"extension","name":"Open"}]})");
  QFile::setPermissions(firefox() + "/a.default/extensions.json", QFileDevice::WriteOwner);
  const ExtensionScan result = scan();
  ASSERT_EQ(result.extensions.size(), 1);
  EXPECT_EQ(result.extensions.at(0).name, "Open");
  EXPECT_EQ(result.refused, QList<BrowserKind>{BrowserKind::firefox});
}

TEST(BrowserExtension, SensitivePermissions) {
  BrowserExtension extension;
  extension.permissions = {"a", "b", "c", "d"};
  EXPECT_FALSE(extension.hasSensitivePermissions());
  extension.permissions.append("e");
  EXPECT_TRUE(extension.hasSensitivePermissions());
  extension.permissions = {"tabs"};
  EXPECT_TRUE(extension.hasSensitivePermissions());
  extension.permissions = {"Tabs"};
  EXPECT_FALSE(extension.hasSensitivePermissions());
}

TEST(BrowserExtension, SafariNamesFromIds) {
  EXPECT_EQ(safariNameFromId("com.example.ad-blocker.extension"), "Ad Blocker Extension");
  EXPECT_EQ(safariNameFromId("example.tool"), "Example.tool");
}

}  // namespace
}  // namespace zt::app::apps
