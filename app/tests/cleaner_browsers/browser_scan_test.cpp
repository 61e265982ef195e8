#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>

#include "cleaner_browsers/fixture_files.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/cleaner/services/browser_cleanup_service.h"

namespace zt::app::cleaner {
namespace {

using testing::summary;
using testing::write;

// A Linux home with two Chrome profiles, a guest profile and a Firefox profile.
class BrowserHome : public ::testing::Test {
 protected:
  void SetUp() override {
    folders = {home.path(), home.filePath(".cache"), home.filePath(".config"),
               home.filePath(".local/share")};
    const QString chrome = home.filePath(".config/google-chrome");
    write(chrome + "/Default/Cache/Cache_Data/f_0001", 4000);
    write(chrome + "/Default/Cookies", 300);
    write(chrome + "/Default/History", 900);
    write(chrome + "/Default/Sessions/Session_1", 50);
    write(chrome + "/Default/Service Worker/CacheStorage/a", 70);
    write(chrome + "/Profile 1/Cookies", 200);
    write(chrome + "/Profile 1/Local Storage/leveldb/000003.log", 60);
    write(chrome + "/Guest Profile/History", 5000);
    QDir().mkpath(chrome + "/Profile 1/Sessions");  // empty: no item
    write(home.filePath(".cache/google-chrome/Default/Cache/Cache_Data/data_1"), 1000);
    const QString firefox = home.filePath(".mozilla/firefox");
    write(firefox + "/abcd.default-release/cookies.sqlite", 100);
    write(firefox + "/abcd.default-release/places.sqlite", 2000);
    write(firefox + "/abcd.default-release/sessionstore-backups/recovery.jsonlz4", 30);
    write(firefox + "/efgh.dev-edition/places.sqlite", 9999);
    write(home.filePath(".cache/mozilla/firefox/abcd.default-release/cache2/entries/A"), 700);
  }
  BrowserScanResult scan() const {
    return BrowserCleanupService(folders, TarvoPlatform::linux).scanBrowserData();
  }

  QTemporaryDir home;
  QTemporaryDir outside;
  UserFolders folders;
};

TEST_F(BrowserHome, ProfilesGiveTheCardsMergedByKindLargestFirst) {
  const BrowserScanResult result = scan();
  ASSERT_EQ(result.size(), 2);
  EXPECT_EQ(result[0].first, BrowserKind::chrome);
  // The cache folder under ~/.cache and the profile's own cache are one item; the two
  // profiles' cookies are one item; the guest profile is not read.
  EXPECT_EQ(summary(result[0].second),
            (QStringList{"chrome:cache=5000/2", "chrome:history=900/1", "chrome:cookies=500/2",
                         "chrome:serviceWorkers=70/1", "chrome:localStorage=60/1",
                         "chrome:sessions=50/1"}));
  EXPECT_EQ(result[1].first, BrowserKind::firefox);
  EXPECT_EQ(summary(result[1].second),
            (QStringList{"firefox:history=2000/1", "firefox:cache=700/1", "firefox:cookies=100/1",
                         "firefox:sessions=30/1"}));
  EXPECT_EQ(defaultBrowserSelection(result),
            (QSet<QString>{"chrome:cache", "chrome:serviceWorkers", "firefox:cache"}));
}

TEST_F(BrowserHome, CacheDataWinsOverCacheAndProfilesWithoutDefaultAreRead) {
  const QString chrome = home.filePath(".config/google-chrome");
  QDir(chrome + "/Default").removeRecursively();
  QDir(chrome + "/Profile 1").removeRecursively();
  QDir().mkpath(chrome + "/Profile 2/Cache/Cache_Data");  // empty, and measured alone
  write(chrome + "/Profile 2/Cache/index", 800);
  write(chrome + "/Profile 2/Cookies", 0);  // no item for an empty file
  write(chrome + "/Profile 2/History", 10);
  EXPECT_EQ(chromiumProfiles(chrome), QStringList{chrome + "/Profile 2"});
  const BrowserScanResult result = scan();
  ASSERT_FALSE(result.isEmpty());
  EXPECT_EQ(summary(result[0].second), (QStringList{"chrome:cache=1000/1", "chrome:history=10/1"}));
}

TEST_F(BrowserHome, SizingNeverFollowsLinks) {
  write(outside.filePath("big/blob"), 100000);
  const QString cache = home.filePath(".cache/google-chrome/Default/Cache/Cache_Data");
  ASSERT_TRUE(QFile::link(outside.filePath("big"), cache + "/linked-folder"));
  ASSERT_TRUE(QFile::link(outside.filePath("big/blob"), cache + "/linked-file"));
  ASSERT_TRUE(QFile::link(home.filePath(".cache/google-chrome"), cache + "/cycle"));
  // A linked Cookies file is not offered.
  write(outside.filePath("Cookies"), 123);
  const QString profile = home.filePath(".config/google-chrome/Profile 1");
  QFile::remove(profile + "/Cookies");
  ASSERT_TRUE(QFile::link(outside.filePath("Cookies"), profile + "/Cookies"));
  const BrowserScanResult result = scan();
  EXPECT_EQ(summary(result[0].second).first(), QStringLiteral("chrome:cache=5000/2"));
  EXPECT_TRUE(summary(result[0].second).contains(QStringLiteral("chrome:cookies=300/1")));
}

TEST_F(BrowserHome, NothingFoundLeavesTheBrowserOut) {
  QTemporaryDir empty;
  EXPECT_TRUE(BrowserCleanupService({empty.path(), empty.filePath(".cache"),
                                     empty.filePath(".config"), empty.filePath(".local/share")},
                                    TarvoPlatform::linux)
                  .scanBrowserData()
                  .isEmpty());
}

// This machine is ada-laptop at 127.0.1.1, and only its process 4242 runs.
LockOwnerProbe adaLaptop() {
  return {[] { return QStringLiteral("ada-laptop"); }, [](qint64 pid) { return pid == 4242; },
          [](const QString& address) { return address == QStringLiteral("127.0.1.1"); }};
}

TEST_F(BrowserHome, HeldProfileLocksNameTheFoldersInUse) {
  BrowserCleanupService service(folders, TarvoPlatform::linux, adaLaptop());
  EXPECT_TRUE(service.foldersInUse().isEmpty());
  // A Firefox .parentlock that nobody holds is what a closed Firefox leaves behind.
  const QString profile = home.filePath(".mozilla/firefox/abcd.default-release");
  write(profile + "/.parentlock", 0);
  EXPECT_TRUE(service.foldersInUse().isEmpty());
  // Chromium's lock covers the whole data folder and the copy's caches.
  const QStringList chrome{home.filePath(".config/google-chrome"),
                           home.filePath(".cache/google-chrome")};
  ASSERT_TRUE(QFile::link(QStringLiteral("other-host-4242"),
                          home.filePath(".config/google-chrome/SingletonLock")));
  EXPECT_EQ(service.foldersInUse(), chrome);
  // Firefox's lock covers its own profile and the copy's caches; a stale one nothing.
  ASSERT_TRUE(QFile::link(QStringLiteral("127.0.1.1:+4243"), profile + "/lock"));
  EXPECT_EQ(service.foldersInUse(), chrome);
  ASSERT_TRUE(QFile::remove(profile + "/lock"));
  ASSERT_TRUE(QFile::link(QStringLiteral("127.0.1.1:+4242"), profile + "/lock"));
  EXPECT_EQ(service.foldersInUse(),
            (chrome + QStringList{profile, home.filePath(".cache/mozilla/firefox")}));
}

// Chromium's SingletonLock reads "host-pid", Firefox's "lock" "address:+pid".
TEST(ProfileLocks, OnlyALockOfThisMachineWhoseProcessIsGoneIsStale) {
  using Judge = bool (*)(const std::optional<QString>&, const LockOwnerProbe&);
  const Judge chromium = &chromiumLockHeld;
  const Judge firefox = &firefoxLockHeld;
  const struct {
    Judge judge;
    std::optional<QString> target;
    bool held;
  } cases[] = {
      {chromium, QStringLiteral("ada-laptop-4242"), true},
      {chromium, QStringLiteral("ada-laptop-4243"), false},  // left by a crash
      {chromium, QStringLiteral("other-host-4242"), true},   // another machine sharing the home
      {chromium, QStringLiteral("ada-laptop-"), true},
      {chromium, QStringLiteral("ada-laptop-12x"), true},
      {chromium, QStringLiteral("ada-laptop-0"), true},
      {chromium, QStringLiteral("4243"), true},
      {chromium, std::nullopt, true},  // not a link
      {firefox, QStringLiteral("127.0.1.1:+4242"), true},
      {firefox, QStringLiteral("127.0.1.1:+4243"), false},    // left by a crash
      {firefox, QStringLiteral("127.0.1.1:4243"), false},     // without the POSIX lock mark
      {firefox, QStringLiteral("192.168.1.20:+4243"), true},  // another machine
      {firefox, QStringLiteral("127.0.1.1:+"), true},
      {firefox, QStringLiteral("127.0.1.1:+12x"), true},
      {firefox, QStringLiteral("127.0.1.1:++4243"), true},
      {firefox, QStringLiteral("127.0.1.1:+0"), true},
      {firefox, QStringLiteral(":+4243"), true},
      {firefox, QStringLiteral("4243"), true},
      {firefox, std::nullopt, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.judge(c.target, adaLaptop()), c.held) << c.target.value_or("none").toStdString();
  }
  // Without a way to tell this machine's addresses, no Firefox lock is stale.
  LockOwnerProbe blind = adaLaptop();
  blind.ownAddress = nullptr;
  EXPECT_TRUE(firefoxLockHeld(QStringLiteral("127.0.1.1:+4243"), blind));
}

TEST_F(BrowserHome, AChromiumLockLeftByADeadProcessDoesNotMarkItRunning) {
  const QString lock = home.filePath(".config/google-chrome/SingletonLock");
  const QString host = QSysInfo::machineHostName();
  ASSERT_FALSE(host.isEmpty());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // reaped: its id names no process now
  ASSERT_TRUE(QFile::link(host + QStringLiteral("-%1").arg(child), lock));
  BrowserCleanupService service(folders, TarvoPlatform::linux);
  EXPECT_TRUE(service.foldersInUse().isEmpty());

  ASSERT_TRUE(QFile::remove(lock));
  ASSERT_TRUE(QFile::link(host + QStringLiteral("-%1").arg(::getpid()), lock));
  EXPECT_EQ(service.foldersInUse(), (QStringList{home.filePath(".config/google-chrome"),
                                                 home.filePath(".cache/google-chrome")}));
}

TEST_F(BrowserHome, AHeldParentLockMarksFirefoxRunning) {
  const QString lock = home.filePath(".mozilla/firefox/abcd.default-release/.parentlock");
  write(lock, 0);
  // The lock is held by another process, as a running Firefox holds it.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR);
    struct flock hold {};
    hold.l_type = F_WRLCK;
    hold.l_whence = SEEK_SET;
    ::fcntl(fd, F_SETLK, &hold);
    (void)::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_EQ(BrowserCleanupService(folders, TarvoPlatform::linux).foldersInUse(),
            (QStringList{home.filePath(".mozilla/firefox/abcd.default-release"),
                         home.filePath(".cache/mozilla/firefox")}));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(BrowserHome, CleanPathsHandOverEntriesAndCompanions) {
  const QString cache = home.filePath(".cache/google-chrome/Default/Cache/Cache_Data");
  const QString cookies = home.filePath(".config/google-chrome/Default/Cookies");
  const QString empty = home.filePath("emptied");
  QDir().mkpath(empty);
  EXPECT_EQ(browserCleanPaths({cache, cookies, empty, home.filePath("gone")}),
            (QStringList{cache + "/data_1", cookies, cookies + "-journal", cookies + "-wal",
                         cookies + "-shm"}));
  // A folder that became a link hands over nothing.
  ASSERT_TRUE(QFile::link(outside.path(), home.filePath("link")));
  EXPECT_TRUE(browserCleanPaths({home.filePath("link")}).isEmpty());
}

TEST(BrowserPlaces, LinuxTable) {
  const UserFolders folders{"/home/ada", "/xdg/cache", "/xdg/config", "/xdg/data"};
  struct Case {
    BrowserKind browser;
    QList<BrowserInstall> installs;
  } cases[] = {
      {BrowserKind::chrome,
       {{"/xdg/config/google-chrome", {"/xdg/cache/google-chrome"}},
        {"/home/ada/.var/app/com.google.Chrome/config/google-chrome",
         {"/home/ada/.var/app/com.google.Chrome/cache/google-chrome"}}}},
      {BrowserKind::chromium,
       {{"/xdg/config/chromium", {"/xdg/cache/chromium"}},
        {"/home/ada/snap/chromium/common/chromium",
         {"/home/ada/snap/chromium/common/.cache/chromium"}},
        {"/home/ada/.var/app/org.chromium.Chromium/config/chromium",
         {"/home/ada/.var/app/org.chromium.Chromium/cache/chromium"}}}},
      {BrowserKind::firefox,
       {{"/home/ada/.mozilla/firefox", {"/xdg/cache/mozilla/firefox"}},
        {"/home/ada/snap/firefox/common/.mozilla/firefox",
         {"/home/ada/snap/firefox/common/.cache/mozilla/firefox"}},
        {"/home/ada/.var/app/org.mozilla.firefox/.mozilla/firefox",
         {"/home/ada/.var/app/org.mozilla.firefox/cache/mozilla/firefox"}}}},
      {BrowserKind::brave,
       {{"/xdg/config/BraveSoftware/Brave-Browser", {"/xdg/cache/BraveSoftware/Brave-Browser"}},
        {"/home/ada/.var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser",
         {"/home/ada/.var/app/com.brave.Browser/cache/BraveSoftware/Brave-Browser"}}}},
      {BrowserKind::edge,
       {{"/xdg/config/microsoft-edge", {"/xdg/cache/microsoft-edge"}},
        {"/home/ada/.var/app/com.microsoft.Edge/config/microsoft-edge",
         {"/home/ada/.var/app/com.microsoft.Edge/cache/microsoft-edge"}}}},
      {BrowserKind::opera,
       {{"/xdg/config/opera", {"/xdg/cache/opera"}},
        {"/home/ada/.var/app/com.opera.Opera/config/opera",
         {"/home/ada/.var/app/com.opera.Opera/cache/opera"}}}},
      {BrowserKind::vivaldi,
       {{"/xdg/config/vivaldi", {"/xdg/cache/vivaldi"}},
        {"/home/ada/.var/app/com.vivaldi.Vivaldi/config/vivaldi",
         {"/home/ada/.var/app/com.vivaldi.Vivaldi/cache/vivaldi"}}}},
      {BrowserKind::safari, {}},
      {BrowserKind::arc, {}},
  };
  for (const Case& c : cases) {
    const BrowserPlaces places = browserPlaces(c.browser, TarvoPlatform::linux, folders);
    EXPECT_EQ(places.installs, c.installs) << browserName(c.browser).toStdString();
  }
  const BrowserPlaces mac = browserPlaces(BrowserKind::arc, TarvoPlatform::macOS, folders);
  EXPECT_EQ(mac.dataFolders(), QStringList{"/home/ada/Library/Application Support/Arc/User Data"});
  EXPECT_EQ(browserPlaces(BrowserKind::chromium, TarvoPlatform::macOS, folders).cacheFolders(),
            QStringList{"/home/ada/Library/Caches/Chromium"});
}

TEST(RunningBrowsers, NamesAreComparedWhole) {
  EXPECT_EQ(runningBrowsers({"Google Chrome", "  chrome.exe  ", "firefox-esr"}),
            (QSet<BrowserKind>{BrowserKind::chrome, BrowserKind::firefox}));
  EXPECT_TRUE(runningBrowsers({"Google Chrome Helper", "chromium-helper", "bravely"}).isEmpty());
  EXPECT_EQ(runningBrowsers({"chromium-browser"}), QSet<BrowserKind>{BrowserKind::chromium});
  EXPECT_EQ(runningBrowsers({"vivaldi-bin", "msedge"}),
            (QSet<BrowserKind>{BrowserKind::vivaldi, BrowserKind::edge}));
}

}  // namespace
}  // namespace zt::app::cleaner
