// The browser-data scan over a Linux home holding Chromium, the snap and flatpak copies of
// the browsers and a profile the user may not open.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cleaner_browsers/fixture_files.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/cleaner/services/browser_cleanup_service.h"
#include "shared/places/firefox_profiles.h"

namespace zt::app::cleaner {
namespace {

using testing::summary;
using testing::write;
using testing::writeText;

class LinuxCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    folders = {home.path(), home.filePath(".cache"), home.filePath(".config"),
               home.filePath(".local/share")};
    // Chromium from the distribution, and its snap.
    write(home.filePath(".config/chromium/Default/Cookies"), 100);
    write(home.filePath(".cache/chromium/Default/Cache/Cache_Data/f_1"), 300);
    write(home.filePath("snap/chromium/common/chromium/Default/History"), 50);
    write(home.filePath("snap/chromium/common/.cache/chromium/Default/Cache/Cache_Data/f_2"), 20);
    // Firefox's snap names its profiles in profiles.ini: one without ".default" in its folder
    // name, one outside the root; a folder the file does not name is no profile.
    writeText(snapFirefox() + "/profiles.ini",
              "[Install4F96D1932A9F858E]\nDefault=abcd.default\n\n"
              "[Profile1]\nName=Work\nIsRelative=1\nPath=work\n\n"
              "[Profile0]\nName=default\nIsRelative=1\nPath=abcd.default\nDefault=1\n\n"
              "[Profile2]\nName=Elsewhere\nIsRelative=0\nPath=" +
                  elsewhere.path().toUtf8() + "\n\n[General]\nStartWithLastProfile=1\n");
    write(snapFirefox() + "/work/places.sqlite", 400);
    write(snapFirefox() + "/abcd.default/cookies.sqlite", 30);
    write(elsewhere.filePath("sessionstore-backups/recovery.jsonlz4"), 7);
    write(snapFirefox() + "/stray.default-release/places.sqlite", 9999);
    write(home.filePath("snap/firefox/common/.cache/mozilla/firefox/abcd.default/cache2/e"), 60);
    // Brave from flatpak.
    const QString brave = home.filePath(".var/app/com.brave.Browser");
    write(brave + "/config/BraveSoftware/Brave-Browser/Default/Local Storage/leveldb/1.log", 80);
    write(brave + "/cache/BraveSoftware/Brave-Browser/Default/Cache/Cache_Data/f", 90);
  }

  QString snapFirefox() const { return home.filePath("snap/firefox/common/.mozilla/firefox"); }
  BrowserCleanupService service() const {
    return BrowserCleanupService(folders, TarvoPlatform::linux);
  }

  QTemporaryDir home;
  QTemporaryDir elsewhere;
  UserFolders folders;
};

TEST_F(LinuxCopies, EveryCopyOfABrowserAddsToItsOneCard) {
  const BrowserScanResult result = service().scanBrowserData();
  ASSERT_EQ(result.size(), 3);
  EXPECT_EQ(result[0].first, BrowserKind::chromium);
  // ~/.cache/chromium and the snap's cache are one item.
  EXPECT_EQ(
      summary(result[0].second),
      (QStringList{"chromium:cache=320/2", "chromium:cookies=100/1", "chromium:history=50/1"}));
  EXPECT_EQ(result[0].second.first().paths.first(), home.filePath(".cache/chromium"));
  EXPECT_EQ(result[1].first, BrowserKind::firefox);
  EXPECT_EQ(summary(result[1].second),
            (QStringList{"firefox:history=400/1", "firefox:cache=60/1", "firefox:cookies=30/1",
                         "firefox:sessions=7/1"}));
  EXPECT_EQ(result[2].first, BrowserKind::brave);
  EXPECT_EQ(summary(result[2].second),
            (QStringList{"brave:cache=90/1", "brave:localStorage=80/1"}));
}

TEST_F(LinuxCopies, AnUnreadableProfileHidesOnlyItself) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  const QString locked = home.filePath(".config/chromium/Profile 1");
  write(locked + "/History", 5000);
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
  const BrowserScanResult result = service().scanBrowserData();
  QFile::setPermissions(locked,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_FALSE(result.isEmpty());
  EXPECT_EQ(result[0].first, BrowserKind::chromium);
  EXPECT_EQ(
      summary(result[0].second),
      (QStringList{"chromium:cache=320/2", "chromium:cookies=100/1", "chromium:history=50/1"}));
}

// A held lock keeps its own copy (and, for Firefox, its own profile) only.
TEST_F(LinuxCopies, ALockKeepsOnlyItsOwnCopy) {
  EXPECT_TRUE(service().foldersInUse().isEmpty());
  // Process 1 always runs: this lock is held.
  ASSERT_TRUE(QFile::link(QStringLiteral("127.0.0.1:+1"), snapFirefox() + "/work/lock"));
  const QString brave = home.filePath(".var/app/com.brave.Browser");
  ASSERT_TRUE(QFile::link(QStringLiteral("other-host-42"),
                          brave + "/config/BraveSoftware/Brave-Browser/SingletonLock"));
  EXPECT_EQ(service().foldersInUse(),
            (QStringList{snapFirefox() + "/work",
                         home.filePath("snap/firefox/common/.cache/mozilla/firefox"),
                         brave + "/config/BraveSoftware/Brave-Browser",
                         brave + "/cache/BraveSoftware/Brave-Browser"}));
}

TEST(FirefoxIniProfiles, SectionsInFileOrderWithTheirNames) {
  QTemporaryDir root;
  struct Case {
    const char* ini;
    std::optional<QList<FirefoxProfile>> profiles;
  } cases[] = {
      {nullptr, std::nullopt},
      {"[General]\nStartWithLastProfile=1\n", std::nullopt},
      {"[Profile1]\r\nName=Work\r\nPath=Profiles/w.work\r\n[Profile0]\r\nPath=a.default\r\n",
       QList<FirefoxProfile>{{root.filePath("Profiles/w.work"), "Work"},
                             {root.filePath("a.default"), "a.default"}}},
      {"; note\n[Profile0]\nName=NoPath\n[Profile1]\nName=Abs\nIsRelative=0\nPath=/srv/p\n",
       QList<FirefoxProfile>{{"/srv/p", "Abs"}}},
      {"[BackgroundTasksProfiles]\nPath=x\n[Profile0]\nName = Spaced \nPath = ./s.default \n",
       QList<FirefoxProfile>{{root.filePath("s.default"), "Spaced"}}},
  };
  for (const Case& c : cases) {
    QFile::remove(root.filePath("profiles.ini"));
    if (c.ini) writeText(root.filePath("profiles.ini"), c.ini);
    EXPECT_EQ(firefoxIniProfiles(root.path()), c.profiles) << (c.ini ? c.ini : "(none)");
  }
}

}  // namespace
}  // namespace zt::app::cleaner
