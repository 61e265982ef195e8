#include "features/cleaner/services/cloud_cache_service.h"

#include <gtest/gtest.h>

#include "cleaner_panel/cache_home.h"
#include "core/shell/services/tarvo_platform.h"

namespace zt::app::cleaner {
namespace {

using namespace testing;

// A temporary home folder holding cloud-storage clients' folders, read with the macOS places
// unless a test asks for another platform's.
struct CloudHome : CacheHome {
  UserFolders folders() const {
    return {home.path(), at(QStringLiteral(".cache")), at(QStringLiteral(".config")),
            at(QStringLiteral(".local/share"))};
  }

  CloudCacheService service(std::shared_ptr<const CacheFileSystem> files = {},
                            TarvoPlatform platform = TarvoPlatform::macOS) const {
    return CloudCacheService(folders(), platform, std::move(files), [] { return kCacheNow; });
  }
  CloudCacheService linuxService() const { return service({}, TarvoPlatform::linux); }
};

TEST_F(CloudHome, DetectsClientsByAnyOfTheirMarks) {
  EXPECT_TRUE(service().detectServices().isEmpty());

  folder(QStringLiteral("Library/CloudStorage"));
  EXPECT_EQ(service().detectServices(),
            (QList<CloudService>{CloudService::oneDrive, CloudService::dropbox}));

  file(QStringLiteral("Library/Application Support/Mega Limited/MEGAsync"));  // a file counts too
  folder(QStringLiteral("Library/Mobile Documents/com~apple~CloudDocs"));
  EXPECT_EQ(service().detectServices(),
            (QList<CloudService>{CloudService::iCloudDrive, CloudService::oneDrive,
                                 CloudService::dropbox, CloudService::mega}));
}

TEST_F(CloudHome, CacheFoldersOfAClientThatIsNotDetectedAreLeftAlone) {
  file(QStringLiteral("Library/Caches/com.getdropbox.dropbox/blob"));
  EXPECT_TRUE(scan(service()).isEmpty());
  folder(QStringLiteral(".dropbox"));
  EXPECT_EQ(scan(service()).size(), 1);
}

TEST_F(CloudHome, OffersOldCacheFilesAsSafeItemsOfTheirClient) {
  folder(QStringLiteral(".dropbox"));
  const QString blob = file(QStringLiteral(".dropbox/cache/a/blob"), 7200, 42);
  const QList<JunkFile> found = scan(service());
  ASSERT_EQ(found.size(), 1);
  const JunkFile& item = found.first();
  EXPECT_EQ(item.path, blob);
  EXPECT_EQ(item.size, 42);
  EXPECT_EQ(item.modified, kCacheNow.addSecs(-7200));
  EXPECT_EQ(item.description, QStringLiteral("Dropbox cache"));
  EXPECT_EQ(item.descriptionCode, QStringLiteral("cloudCache"));
  EXPECT_EQ(item.descriptionArgs, QStringList{QStringLiteral("Dropbox")});
  EXPECT_EQ(item.risk, DeletionRisk::safe);
  EXPECT_FALSE(item.group);
  EXPECT_TRUE(item.paths.isEmpty());
  EXPECT_FALSE(item.toolCommand);
}

TEST_F(CloudHome, LeavesDatabasesHiddenStateAndRecentFilesAlone) {
  folder(QStringLiteral(".dropbox"));
  const QString c = QStringLiteral(".dropbox/cache/");
  const QStringList offered{
      file(c + QStringLiteral(".thumbcache")),
      file(c + QStringLiteral("index.db")),
      file(c + QStringLiteral("at-cutoff"), 3600),
  };
  file(c + QStringLiteral(".hidden"));
  file(c + QStringLiteral(".Cache-upper"));  // the test for "cache" is case-sensitive
  file(c + QStringLiteral("store.sqlite"));
  file(c + QStringLiteral("store.sqlite-wal"));
  file(c + QStringLiteral("root_preference_sqlite.db"));
  file(c + QStringLiteral("recent"), 1800);
  ASSERT_TRUE(QFile::link(home.path() + QLatin1Char('/') + c + QStringLiteral("index.db"),
                          home.path() + QLatin1Char('/') + c + QStringLiteral("link")));
  QStringList found = pathsOf(scan(service()));
  found.sort();
  QStringList expected = offered;
  expected.sort();
  EXPECT_EQ(found, expected);
}

TEST_F(CloudHome, LinuxClientsOfferTheirCachesAndLogsNeverTheSyncedFiles) {
  EXPECT_TRUE(linuxService().detectServices().isEmpty());
  // Synced files, and client state beside the caches, are never offered.
  file(QStringLiteral("Dropbox/report.pdf"));
  file(QStringLiteral("Nextcloud/notes.txt"));
  file(QStringLiteral(".config/Nextcloud/nextcloud.cfg"));
  file(QStringLiteral(".dropbox/instance1/config.dbx"));
  const QStringList offered{
      file(QStringLiteral(".dropbox/cache/a")),
      file(QStringLiteral("Dropbox/.dropbox.cache/2024-01-02/old.pdf")),
      file(QStringLiteral(".local/share/data/Mega Limited/MEGAsync/logs/MEGAsync.log")),
      file(QStringLiteral(".cache/Nextcloud/thumb")),
      file(QStringLiteral(".config/Nextcloud/logs/20240102_nextcloud.log.gz")),
      file(QStringLiteral(".config/ownCloud/logs/owncloud.log.1")),
  };
  // The macOS places of a client mean nothing here.
  file(QStringLiteral("Library/Caches/com.getdropbox.dropbox/b"));
  file(QStringLiteral(".local/share/data/Mega Limited/MEGAsync/megaclient_statecache.db"));
  EXPECT_EQ(linuxService().detectServices(),
            (QList<CloudService>{CloudService::dropbox, CloudService::mega, CloudService::nextcloud,
                                 CloudService::ownCloud}));
  const QList<JunkFile> found = scan(linuxService());
  EXPECT_EQ(pathsOf(found), offered);
  QStringList names;
  for (const JunkFile& f : found) names << f.descriptionArgs;
  EXPECT_EQ(names,
            (QStringList{"Dropbox", "Dropbox", "MEGA", "Nextcloud", "Nextcloud", "ownCloud"}));
}

// A cache folder that is a link, or lies in a client or XDG folder that is one, holds what
// lies elsewhere: removing it would not free those bytes (and the clean refuses such paths),
// so it is not walked. The client still counts as installed.
TEST_F(CloudHome, CacheFoldersReachedThroughALinkAreNotWalked) {
  QTemporaryDir elsewhere;
  const auto linked = [&](const QString& relative, const QString& target) {
    ASSERT_TRUE(QDir().mkpath(elsewhere.filePath(target)));
    QDir().mkpath(QFileInfo(at(relative)).path());
    ASSERT_TRUE(QFile::link(elsewhere.filePath(target), at(relative)));
  };
  folder(QStringLiteral(".dropbox"));
  linked(QStringLiteral(".dropbox/cache"), QStringLiteral("dropbox-cache"));  // the folder itself
  linked(QStringLiteral(".config/Nextcloud"), QStringLiteral("nextcloud"));   // the client's folder
  linked(QStringLiteral(".cache"), QStringLiteral("xdg-cache"));              // the XDG folder
  const QString outsideFiles[] = {QStringLiteral("dropbox-cache/blob"),
                                  QStringLiteral("nextcloud/logs/a.log"),
                                  QStringLiteral("xdg-cache/Nextcloud/thumb")};
  for (const QString& relative : outsideFiles) fileAt(elsewhere.filePath(relative), 7200, 1000);
  const QString own = file(QStringLiteral("Dropbox/.dropbox.cache/old.pdf"), 7200, 7);

  EXPECT_EQ(linuxService().detectServices(),
            (QList<CloudService>{CloudService::dropbox, CloudService::nextcloud}));
  const QList<JunkFile> found = scan(linuxService());
  EXPECT_EQ(pathsOf(found), QStringList{own});
}

TEST(CloudPlaces, ClientsWithoutALinuxBuildHaveNoPlacesThere) {
  const UserFolders folders{"/home/ada", "/c", "/g", "/d"};
  for (CloudService service : {CloudService::iCloudDrive, CloudService::googleDrive,
                               CloudService::oneDrive, CloudService::boxDrive}) {
    const CloudPlaces places = cloudPlaces(service, TarvoPlatform::linux, folders);
    EXPECT_TRUE(places.detection.isEmpty() && places.caches.isEmpty())
        << cloudServiceName(service).toStdString();
  }
  EXPECT_TRUE(cloudPlaces(CloudService::nextcloud, TarvoPlatform::macOS, folders).caches.isEmpty());
  EXPECT_EQ(cloudPlaces(CloudService::nextcloud, TarvoPlatform::linux, folders).caches,
            (QStringList{"/c/Nextcloud", "/g/Nextcloud/logs"}));
}

TEST(CloudCacheService, ExcludedNames) {
  const struct {
    const char* name;
    bool excluded;
  } cases[] = {
      {".dropbox", true},
      {".dropbox.device", true},
      {"root_preference_sqlite.db-shm", true},
      {"x.sqlite-journal", true},
      {"x.sqlite-shm", true},
      {".lock", true},
      {".cache_entry", false},
      {"x.sqlite.bak", false},
      {"root_preference_sqlite.dbx", false},
      {"cache.db", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CloudCacheService::isExcludedFile(QString::fromLatin1(c.name)), c.excluded) << c.name;
  }
}

TEST_F(CloudHome, WalksClientsAndTheirFoldersInOrder) {
  folder(QStringLiteral("Library/CloudStorage"));
  const QString dropboxSecond = file(QStringLiteral("Library/Caches/com.getdropbox.dropbox/b"));
  const QString dropboxFirst = file(QStringLiteral(".dropbox/cache/a"));
  const QString oneDrive = file(QStringLiteral("Library/Caches/com.microsoft.OneDriveUpdater/u"));
  EXPECT_EQ(pathsOf(scan(service())), (QStringList{oneDrive, dropboxFirst, dropboxSecond}));
}

TEST_F(CloudHome, AStopEndsTheWalkWithWhatWasFound) {
  folder(QStringLiteral(".dropbox"));
  for (int i = 0; i < 5; ++i) file(QStringLiteral(".dropbox/cache/f%1").arg(i));
  int asked = 0;
  const ScanStopZone zone([&asked] { return ++asked > 2; });
  EXPECT_EQ(scan(service()).size(), 2);
}

// Answers from a fixed tree; the status of `unreadable` and the existence test of
// `brokenFolder` fail.
class TableFileSystem : public CacheFileSystem {
 public:
  QString marker;
  QString folder;
  QStringList files;
  QString unreadable;
  QString brokenFolder;

  bool exists(const QString& path) const override { return path == marker; }
  bool folderExists(const QString& path) const override {
    if (path == brokenFolder) throw std::runtime_error("permission denied");
    return path == folder;
  }
  std::unique_ptr<CacheWalk> walk(const QString&) const override {
    struct Walk : CacheWalk {
      QStringList left;
      std::optional<CacheEntry> next() override {
        if (left.isEmpty()) return std::nullopt;
        return CacheEntry{left.takeFirst(), true};
      }
    };
    auto walk = std::make_unique<Walk>();
    walk->left = files;
    return walk;
  }
  std::unique_ptr<CacheWalk> list(const QString& folder) const override { return walk(folder); }
  std::optional<QString> readText(const QString&) const override { return std::nullopt; }
  CacheFileStatus status(const QString& path) const override {
    if (path == unreadable) throw std::runtime_error("gone");
    return CacheFileStatus{5, kCacheNow.addDays(-1)};
  }
  bool reachedWithoutLinks(const QString&, const QString&) const override { return true; }
};

TEST_F(CloudHome, AnUnreadableFileIsSkipped) {
  auto files = std::make_shared<TableFileSystem>();
  files->marker = home.path() + QStringLiteral("/.dropbox");
  files->folder = home.path() + QStringLiteral("/.dropbox/cache");
  files->files = {files->folder + QStringLiteral("/a"), files->folder + QStringLiteral("/b")};
  files->unreadable = files->files.first();
  EXPECT_EQ(pathsOf(scan(service(files))), QStringList{files->files.last()});
}

TEST_F(CloudHome, AFailedFolderTestFailsTheScanAndTheCategoryOffersNothing) {
  auto files = std::make_shared<TableFileSystem>();
  files->marker = home.path() + QStringLiteral("/.dropbox");
  files->brokenFolder = home.path() + QStringLiteral("/.dropbox/cache");
  const CloudCacheService cloud = service(files);
  const QFuture<QList<JunkFile>> failed = cloud.scanCaches();
  waitFor(failed);
  EXPECT_THROW(failed.result(), std::runtime_error);

  FakeJunkCore core;
  MemoryPreferences prefs;
  JunkCategoryScanner scanner(core, prefs, cloud.asCategoryScan());
  const auto results = scanner.scanCategory(ScanCategory::cloudStorage, 7, false);
  waitFor(results);
  EXPECT_TRUE(results.result().isEmpty());
}

TEST_F(CloudHome, TheCategoryScannerOffersCloudCachesWithoutAskingTheCore) {
  folder(QStringLiteral(".dropbox"));
  file(QStringLiteral(".dropbox/cache/a"), 7200, 30);
  file(QStringLiteral(".dropbox/cache/b"), 7200, 12);
  file(QStringLiteral(".dropbox/cache/new"), 60, 99);
  const CloudCacheService cloud = service();
  FakeJunkCore core;
  MemoryPreferences prefs;
  JunkCategoryScanner scanner(core, prefs, cloud.asCategoryScan());
  const auto results = scanner.scanCategory(ScanCategory::cloudStorage, 7, false);
  waitFor(results);
  ASSERT_EQ(results.result().size(), 1);
  const CategoryResult result = results.result().first();
  EXPECT_EQ(result.category, ScanCategory::cloudStorage);
  EXPECT_EQ(result.files.size(), 2);
  EXPECT_EQ(result.bytes, 42);
  EXPECT_TRUE(core.scanned.isEmpty());
}

}  // namespace
}  // namespace zt::app::cleaner
