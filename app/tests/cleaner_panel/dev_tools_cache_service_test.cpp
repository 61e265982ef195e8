#include "features/cleaner/services/dev_tools_cache_service.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cleaner_panel/cache_home.h"
#include "features/cleaner/models/dev_tool_names.h"

namespace zt::app::cleaner {
namespace {

using namespace testing;

// A temporary home folder holding developer tools' folders.
struct DevToolsHome : CacheHome {
  UserFolders folders() const {
    return {home.path(), at(QStringLiteral(".cache")), at(QStringLiteral(".config")),
            at(QStringLiteral(".local/share"))};
  }

  DevToolsCacheService service(TarvoPlatform platform = TarvoPlatform::linux,
                               std::shared_ptr<const CacheFileSystem> files = {}) const {
    return DevToolsCacheService(folders(), platform, std::move(files), [] { return kCacheNow; });
  }

  void text(const QString& relative, const QString& content) const {
    const QString path = at(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content.toUtf8());
  }

  const JunkFile* itemAt(const QList<JunkFile>& files, const QString& path) const {
    for (const JunkFile& f : files) {
      if (f.path == path) return &f;
    }
    return nullptr;
  }
};

TEST_F(DevToolsHome, FindsTheLinuxEditorAndIdeCachesWithTheirToolNames) {
  const struct {
    const char* relative;
    const char* description;
  } cases[] = {
      {".cache/JetBrains/IntelliJIdea2024.1/caches/a", "IntelliJ IDEA 2024.1 cache"},
      {".cache/JetBrains/PyCharmCE2023.2/log/idea.log", "PyCharm CE 2023.2 cache"},
      {".cache/Google/AndroidStudioPreview2024.1/b", "Android Studio Preview 2024.1 cache"},
      {".cache/Google/AndroidStudio2023.3/c", "Android Studio 2023.3 cache"},
      {".cache/zed/db/0-stable/d", "Zed cache"},
      {".cache/netbeans/18/index/e", "NetBeans 18 cache"},
      {".netbeans/17/config/m", "Older NetBeans user folder: 17"},
      {".config/Code/CachedData/1a2b/f", "VS Code cache"},
      {".config/Code/Cache/Cache_Data/g", "VS Code cache"},
      {".config/Code - Insiders/CachedData/h", "VS Code cache"},
      {".config/Cursor/Cache/i", "Cursor cache"},
      {".config/Windsurf/CachedData/j", "Windsurf cache"},
      {".config/VSCodium/Cache/k", "VSCodium cache"},
      {".config/Code - OSS/CachedData/l", "Code - OSS cache"},
      {".config/Code/CachedExtensionVSIXs/ms-python.python-2024.1", "VS Code cache"},
      {".config/Code/logs/20240101T101010/main.log", "VS Code cache"},
      {".config/Code/User/workspaceStorage/1a2b/state.vscdb", "VS Code workspace data"},
      {".config/Code - Insiders/logs/20240101T101010/main.log", "VS Code cache"},
      {".config/Cursor/CachedExtensionVSIXs/o", "Cursor cache"},
  };
  for (const auto& c : cases) file(QString::fromUtf8(c.relative));
  // Beside them, what the scan leaves to others: settings, an unknown vendor folder, the
  // editors' user data.
  file(QStringLiteral(".cache/JetBrains/Toolbox/cache/x"));
  file(QStringLiteral(".cache/Google/Chrome/Default/Cache/y"));
  file(QStringLiteral(".config/Code/User/settings.json"));
  file(QStringLiteral(".config/Code/User/globalStorage/state.vscdb"));
  file(QStringLiteral(".config/Code - Insiders/CachedExtensionVSIXs/p"));
  file(QStringLiteral(".config/JetBrains/IntelliJIdea2024.1/options/z.xml"));
  file(QStringLiteral(".netbeans/18/config/n"));  // the newest user folder is in use

  const QList<JunkFile> found = scan(service());
  EXPECT_EQ(found.size(), std::size(cases));
  for (const auto& c : cases) {
    const JunkFile* item = itemAt(found, at(QString::fromUtf8(c.relative)));
    ASSERT_TRUE(item) << c.relative;
    EXPECT_EQ(item->description, QString::fromUtf8(c.description)) << c.relative;
  }
  EXPECT_EQ(itemAt(found, at(QStringLiteral(".config/Cursor/Cache/i")))->descriptionCode,
            QStringLiteral("toolCache"));
  const JunkFile* workspace =
      itemAt(found, at(QStringLiteral(".config/Code/User/workspaceStorage/1a2b/state.vscdb")));
  EXPECT_EQ(workspace->descriptionCode, QStringLiteral("vsCodeWorkspaceData"));
  EXPECT_EQ(workspace->risk, DeletionRisk::moderate);
}

TEST_F(DevToolsHome, TheXdgFoldersAreFollowedWhenSet) {
  const QString cache = at(QStringLiteral("elsewhere/cache"));
  const QString config = at(QStringLiteral("elsewhere/config"));
  const QString root = home.path();
  const UserFolders set =
      UserFolders::fromEnvironment([&](const char* name) -> std::optional<QString> {
        if (qstrcmp(name, "HOME") == 0) return root;
        if (qstrcmp(name, "XDG_CACHE_HOME") == 0) return cache;
        if (qstrcmp(name, "XDG_CONFIG_HOME") == 0) return config;
        return std::nullopt;
      });
  EXPECT_EQ(set.home, root);
  EXPECT_EQ(set.cache, cache);
  EXPECT_EQ(set.config, config);

  const QString zed = file(QStringLiteral("elsewhere/cache/zed/a"));
  const QString cursor = file(QStringLiteral("elsewhere/config/Cursor/CachedData/b"));
  file(QStringLiteral(".cache/zed/ignored"));
  const DevToolsCacheService tools(set, TarvoPlatform::linux, {}, [] { return kCacheNow; });
  QStringList found = pathsOf(scan(tools));
  found.sort();
  QStringList expected{cursor, zed};
  expected.sort();
  EXPECT_EQ(found, expected);
}

TEST(UserFolders, ARelativeOrMissingXdgVariableFallsBackBelowHome) {
  const UserFolders folders =
      UserFolders::fromEnvironment([](const char* name) -> std::optional<QString> {
        if (qstrcmp(name, "HOME") == 0) return QStringLiteral("/home/ada");
        if (qstrcmp(name, "XDG_CACHE_HOME") == 0) return QStringLiteral("relative/cache");
        return std::nullopt;
      });
  EXPECT_EQ(folders.cache, QStringLiteral("/home/ada/.cache"));
  EXPECT_EQ(folders.config, QStringLiteral("/home/ada/.config"));
}

TEST_F(DevToolsHome, OffersOnlyOldPlainFilesAndNeverFollowsLinks) {
  const QString c = QStringLiteral(".cache/zed/");
  const QStringList offered{
      file(c + QStringLiteral("old")),
      file(c + QStringLiteral("at-cutoff"), 3600),
      file(c + QStringLiteral(".cache-entry")),
  };
  file(c + QStringLiteral("recent"), 59 * 60);
  file(c + QStringLiteral(".DS_Store"));
  file(c + QStringLiteral("sub/Thumbs.db"));
  const QString outside = file(QStringLiteral("outside/kept"));
  ASSERT_TRUE(QFile::link(outside, at(c + QStringLiteral("file-link"))));
  ASSERT_TRUE(QFile::link(at(QStringLiteral("outside")), at(c + QStringLiteral("folder-link"))));

  QStringList found = pathsOf(scan(service()));
  found.sort();
  QStringList expected = offered;
  expected.sort();
  EXPECT_EQ(found, expected);
}

// A tool folder that is a link, or a vendor, editor or XDG folder above it that is one, holds
// what lies elsewhere: removing it would not free those bytes (and the clean refuses such
// paths), so it is neither listed nor walked.
TEST_F(DevToolsHome, FoldersReachedThroughALinkAreNotWalked) {
  QTemporaryDir elsewhere;
  const struct {
    const char* link;    // in the home folder
    const char* target;  // in the other folder
    const char* file;    // below the target, old enough to be offered
  } cases[] = {
      {".cache/zed", "zed", "db/a"},                                     // a walked folder
      {".config/Code", "code", "CachedData/b"},                          // the editor's folder
      {".cache/JetBrains", "jetbrains", "IntelliJIdea2024.1/caches/c"},  // a vendor folder
      {".cache/netbeans", "netbeans-cache", "18/index/d"},               // a listed folder
      {".netbeans", "netbeans-user", "17/config/e"},                     // older user folders
      {"eclipse-workspace", "workspace", ".metadata/.log"},              // an Eclipse workspace
  };
  for (const auto& c : cases) {
    const QString target = elsewhere.filePath(QString::fromUtf8(c.target));
    fileAt(target + QLatin1Char('/') + QString::fromUtf8(c.file), 7200, 1000);
    const QString link = at(QString::fromUtf8(c.link));
    QDir().mkpath(QFileInfo(link).path());
    ASSERT_TRUE(QFile::link(target, link)) << c.link;
  }
  // "17" is an older user folder only beside a newer one.
  ASSERT_TRUE(QDir().mkpath(elsewhere.filePath(QStringLiteral("netbeans-user/18"))));
  const QString own = file(QStringLiteral(".config/Cursor/Cache/f"));

  EXPECT_EQ(pathsOf(scan(service())), QStringList{own});
}

TEST_F(DevToolsHome, ItemsCarrySizeTimeAndNoExtras) {
  const QString path = file(QStringLiteral(".cache/zed/a"), 7200, 42);
  const QList<JunkFile> found = scan(service());
  ASSERT_EQ(found.size(), 1);
  const JunkFile& item = found.first();
  EXPECT_EQ(item.path, path);
  EXPECT_EQ(item.size, 42);
  EXPECT_EQ(item.modified, kCacheNow.addSecs(-7200));
  EXPECT_EQ(item.descriptionArgs, QStringList{QStringLiteral("Zed")});
  EXPECT_FALSE(item.group);
  EXPECT_TRUE(item.paths.isEmpty());
  EXPECT_FALSE(item.toolCommand);
}

TEST_F(DevToolsHome, MacEditorsDockerAndIdeLogs) {
  const QString support = QStringLiteral("Library/Application Support/");
  const QString vsix = file(support + QStringLiteral("Code/CachedExtensionVSIXs/x.vsix"));
  const QString storage = file(support + QStringLiteral("Code/User/workspaceStorage/ab/state"));
  file(support + QStringLiteral("Code - Insiders/CachedExtensionVSIXs/y.vsix"));
  file(support + QStringLiteral("Cursor/User/workspaceStorage/cd/state"));
  const QString insidersLog = file(support + QStringLiteral("Code - Insiders/logs/main.log"));
  const QString ideLog = file(QStringLiteral("Library/Logs/JetBrains/GoLand2024.2/idea.log"));
  const QString dockerCache = file(QStringLiteral("Library/Caches/com.docker.docker/blob"));

  QList<JunkFile> found = scan(service(TarvoPlatform::macOS));
  EXPECT_EQ(pathsOf(found), (QStringList{vsix, storage, insidersLog, ideLog}));
  const JunkFile* workspace = itemAt(found, storage);
  ASSERT_TRUE(workspace);
  EXPECT_EQ(workspace->descriptionCode, QStringLiteral("vsCodeWorkspaceData"));
  EXPECT_TRUE(workspace->descriptionArgs.isEmpty());
  EXPECT_EQ(workspace->risk, DeletionRisk::moderate);
  EXPECT_EQ(itemAt(found, insidersLog)->description, QStringLiteral("VS Code cache"));
  EXPECT_EQ(itemAt(found, ideLog)->description, QStringLiteral("GoLand 2024.2 logs"));
  EXPECT_EQ(itemAt(found, ideLog)->descriptionCode, QStringLiteral("toolLogs"));

  // Docker's caches count only once Docker Desktop is installed.
  folder(QStringLiteral("Library/Containers/com.docker.docker"));
  found = scan(service(TarvoPlatform::macOS));
  ASSERT_FALSE(found.isEmpty());
  EXPECT_EQ(found.first().path, dockerCache);
  EXPECT_EQ(found.first().description, QStringLiteral("Docker cache"));
}

TEST_F(DevToolsHome, NetBeansOfferOlderUserFoldersOnly) {
  const QString support = QStringLiteral("Library/Application Support/NetBeans/");
  const QString v12 = file(support + QStringLiteral("12.0/config/a"));
  const QString v17 = file(support + QStringLiteral("17/config/b"));
  file(support + QStringLiteral("18.1/config/c"));
  file(support + QStringLiteral("var/d"));
  const QList<JunkFile> found = scan(service(TarvoPlatform::macOS));
  EXPECT_EQ(pathsOf(found), (QStringList{v12, v17}));
  EXPECT_EQ(found.first().description, QStringLiteral("Older NetBeans user folder: 12.0"));
  EXPECT_EQ(found.first().descriptionCode, QStringLiteral("netBeansOldUserDir"));
  EXPECT_EQ(found.first().risk, DeletionRisk::moderate);
}

TEST_F(DevToolsHome, EclipseWorkspacesAreFoundOnceEach) {
  folder(QStringLiteral("eclipse-workspace/.metadata"));
  folder(QStringLiteral("work/ws/.metadata"));
  folder(QStringLiteral("my space/ws/.metadata"));
  folder(QStringLiteral("no-metadata"));
  const QString root = home.path();
  text(QStringLiteral(".eclipse/org.eclipse.platform_4.30/configuration/.settings/"
                      "org.eclipse.ui.ide.prefs"),
       QStringLiteral("MAX_RECENT_WORKSPACES=10\r\nRECENT_WORKSPACES=%1/eclipse-workspace/\\n%1/"
                      "work/ws\\nwork/ws\\n%1/no-metadata\\n%1//work/./ws\n")
           .arg(root));
  text(QStringLiteral(".eclipse/org.eclipse.oomph.setup/setups/locations.setup"),
       QStringLiteral(
           "<setup:LocationCatalog><workspace href=\"file:%1/my%20space/ws/.metadata/"
           ".plugins/org.eclipse.oomph.setup/workspace.setup#/\"/></setup:LocationCatalog>")
           .arg(root));
  EXPECT_EQ(service().eclipseWorkspaces(), (QStringList{root + QStringLiteral("/my space/ws"),
                                                        root + QStringLiteral("/eclipse-workspace"),
                                                        root + QStringLiteral("/work/ws")}));
}

TEST_F(DevToolsHome, EclipseLogsAndLocalHistory) {
  const QString metadata = QStringLiteral("eclipse-workspace/.metadata/");
  const QString log = file(metadata + QStringLiteral(".log"));
  const QString backup = file(metadata + QStringLiteral(".bak_3.log"));
  file(metadata + QStringLiteral(".bak_.log"));
  file(metadata + QStringLiteral("x.log"));
  file(metadata + QStringLiteral("deeper/.log"));
  const QString history =
      file(metadata + QStringLiteral(".plugins/org.eclipse.core.resources/.history/1f/abc"));

  const QList<JunkFile> found = scan(service());
  QStringList logs = pathsOf(found.mid(0, 2));
  logs.sort();
  EXPECT_EQ(logs, (QStringList{backup, log}))
      << pathsOf(found).join(QLatin1Char(' ')).toStdString();
  ASSERT_EQ(found.size(), 3);
  EXPECT_EQ(found.first().description, QStringLiteral("Eclipse logs"));
  const JunkFile& local = found.last();
  EXPECT_EQ(local.path, history);
  EXPECT_EQ(local.description, QStringLiteral("Eclipse local history: eclipse-workspace"));
  EXPECT_EQ(local.descriptionArgs, QStringList{QStringLiteral("eclipse-workspace")});
  EXPECT_EQ(local.risk, DeletionRisk::moderate);
}

TEST_F(DevToolsHome, AStopEndsTheWalkWithWhatWasFound) {
  for (int i = 0; i < 5; ++i) file(QStringLiteral(".cache/zed/f%1").arg(i));
  int asked = 0;
  const ScanStopZone zone([&asked] { return ++asked > 2; });
  EXPECT_EQ(scan(service()).size(), 2);
}

// The local file system, except that testing one folder fails.
class BrokenFolderFileSystem : public LocalCacheFileSystem {
 public:
  explicit BrokenFolderFileSystem(QString broken) : broken_(std::move(broken)) {}
  bool folderExists(const QString& path) const override {
    if (path == broken_) throw std::runtime_error("permission denied");
    return LocalCacheFileSystem::folderExists(path);
  }

 private:
  QString broken_;
};

TEST_F(DevToolsHome, AFamilyThatFailsGivesNothingAndTheOthersGoOn) {
  const QString zed = file(QStringLiteral(".cache/zed/a"));
  file(QStringLiteral("eclipse-workspace/.metadata/.log"));
  auto files =
      std::make_shared<BrokenFolderFileSystem>(at(QStringLiteral("eclipse-workspace/.metadata")));
  EXPECT_EQ(pathsOf(scan(service(TarvoPlatform::linux, files))), QStringList{zed});
}

TEST_F(DevToolsHome, TheCategoryScannerDropsWhatTheCoreAlreadyOffers) {
  const QString covered = file(QStringLiteral(".cache/JetBrains/CLion2024.1/caches/a"), 7200, 7);
  const QString extra = file(QStringLiteral(".cache/zed/b"), 7200, 5);
  FakeJunkCore core;
  core.scans["devTools"] = {categoryRecord(
      "devTools", {entry(at(QStringLiteral(".cache/JetBrains/CLion2024.1/")), 100)})};
  MemoryPreferences prefs;
  const DevToolsCacheService tools = service();
  JunkCategoryScanner scanner(core, prefs, {}, tools.asCategoryScan());
  const auto results = scanner.scanCategory(ScanCategory::devTools, 7, false);
  waitFor(results);
  ASSERT_EQ(results.result().size(), 1);
  const CategoryResult result = results.result().first();
  ASSERT_EQ(result.files.size(), 2);
  EXPECT_EQ(result.files.last().path, extra);
  EXPECT_EQ(result.bytes, 105);
  Q_UNUSED(covered);
}

TEST(DevToolNames, ProductsOfIdeFolders) {
  const struct {
    const char* folder;
    const char* vendor;
    const char* product;  // null: no product
  } cases[] = {
      {"AndroidStudioPreview2024.1", "Google", "Android Studio Preview 2024.1"},
      {"AndroidStudio2023.3", "Google", "Android Studio 2023.3"},
      {"PyCharmCE2023.2", "JetBrains", "PyCharm CE 2023.2"},
      {"PyCharm2023.2", "JetBrains", "PyCharm 2023.2"},
      {"CLion", "JetBrains", "CLion"},
      {"IdeaIC2022.3", "JetBrains", "IntelliJ IDEA Community 2022.3"},
      {"Toolbox", "JetBrains", nullptr},
      {"IntelliJIdea2024.1", "Google", nullptr},
      {"androidstudio", "Google", nullptr},
  };
  for (const auto& c : cases) {
    const auto product = matchProduct(QString::fromLatin1(c.folder), QString::fromLatin1(c.vendor));
    if (c.product) {
      EXPECT_EQ(product, QString::fromLatin1(c.product)) << c.folder;
    } else {
      EXPECT_FALSE(product) << c.folder;
    }
  }
}

TEST(DevToolNames, OlderNetBeansVersions) {
  const struct {
    QStringList names;
    QStringList older;
  } cases[] = {
      {{"12.0", "17", "18.1", "var"}, {"12.0", "17"}}, {{"12", "12.0"}, {}}, {{"var", "dev"}, {}},
      {{"9", "10", "1.2.3"}, {"1.2.3", "9"}},          {{"1234567"}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(olderVersions(c.names), c.older) << c.names.join(',').toStdString();
}

TEST(DevToolNames, PropertyEscapes) {
  const struct {
    const char* value;
    const char* unescaped;
  } cases[] = {
      {"a\\nb", "a\nb"},      {"\\u0041", "A"},   {"\\u00G1", "u00G1"}, {"\\\\", "\\"},
      {"C\\:\\\\x", "C:\\x"}, {"end\\", "end\\"}, {"\\u004", "u004"},   {"\\t\\r\\f", "\t\r\f"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(unescapeProperty(QString::fromLatin1(c.value)), QString::fromLatin1(c.unescaped))
        << c.value;
  }
  EXPECT_EQ(parseRecentWorkspaces(QStringLiteral("X=1\nRECENT_WORKSPACES : /a\\n /b \\n\\n")),
            (QStringList{"/a", "/b"}));
  EXPECT_TRUE(parseRecentWorkspaces(QStringLiteral("OTHER=/a")).isEmpty());
}

TEST(DevToolNames, EclipseLogNames) {
  const struct {
    const char* name;
    bool log;
  } cases[] = {{".log", true},       {".bak_3.log", true}, {".bak_12.log", true},
               {".bak_.log", false}, {"x.log", false},     {".Log", false}};
  for (const auto& c : cases) EXPECT_EQ(isEclipseLog(QString::fromLatin1(c.name)), c.log) << c.name;
}

TEST(DevToolNames, OomphLocationsDecodeEntitiesAndEscapes) {
  const OomphLocations locations = parseOomphLocations(QStringLiteral(
      "<a href=\"file:/home/a/R%26D/ws/.metadata/.plugins/org.eclipse.oomph.setup/"
      "workspace.setup#/\"/><b href=\"file:/opt/eclipse%20jee/configuration/"
      "org.eclipse.oomph.setup/installation.setup\"/><c href=\"http://x/.metadata/.plugins/"
      "org.eclipse.oomph.setup/workspace.setup\"/><d href=\"file:/x/a&amp;b/.metadata/.plugins/"
      "org.eclipse.oomph.setup/workspace.setup\"/>"));
  EXPECT_EQ(locations.workspaces, (QStringList{"/home/a/R&D/ws", "/x/a&b"}));
  EXPECT_EQ(locations.installations, QStringList{"/opt/eclipse jee/configuration"});
}

}  // namespace
}  // namespace zt::app::cleaner
