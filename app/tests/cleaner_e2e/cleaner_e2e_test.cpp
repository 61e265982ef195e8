// A new user's first clean against the real core library: a temporary home with old caches,
// logs and downloads, the cleaner page open in the shell, a scan, a clean to the temporary
// Trash. Every removed path must be in the deletion log and in the Trash with its
// .trashinfo, and the page must not warn.
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "cleaner_flow/fakes.h"
#include "core/bridge/bridge_service.h"
#include "core/deletion_log/deletion_log.h"
#include "core/router/shell_settings.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"
#include "features/cleaner/presenters/cleaner_scope.h"
#include "features/cleaner/services/browser_cleanup_service.h"
#include "features/cleaner/services/dev_tools_cache_service.h"
#include "main/app_entry.h"
#include "shared/utils/path_text.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::app::cleaner {
namespace {

using namespace testing;

bool pumpUntil(const std::function<bool()>& done, int limitMs = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < limitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return done();
}

// Writes a file of `size` bytes whose modification (and that of its folders up to `top`)
// lies `days` days back.
void oldFile(const QString& top, const QString& relative, qint64 size, int days) {
  const QString path = top + QLatin1Char('/') + relative;
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(static_cast<int>(size), 'x'));
  file.close();
  const qint64 when = QDateTime::currentSecsSinceEpoch() - qint64(days) * 86400;
  const timespec times[2] = {{when, 0}, {when, 0}};
  for (QString step = path; step.startsWith(top + QLatin1Char('/'));
       step = QFileInfo(step).path()) {
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(step).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
  }
}

// The file's SHA-256, empty when it cannot be read.
QByteArray fileDigest(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// The paths recorded in the Trash's .trashinfo files, decoded.
QStringList trashedPaths(const QString& trash) {
  QStringList paths;
  QDirIterator it(trash + QStringLiteral("/info"), {QStringLiteral("*.trashinfo")}, QDir::Files);
  while (it.hasNext()) {
    const QString info = it.next();
    QFile file(info);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString name = QFileInfo(info).completeBaseName();
    if (!QFileInfo::exists(trash + QStringLiteral("/files/") + name)) continue;
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (line.startsWith("Path=")) paths << QUrl::fromPercentEncoding(line.mid(5));
    }
  }
  return paths;
}

// Points HOME and the XDG base folders at the temporary `root`.
void useAsHome(const QString& root) {
  qputenv("HOME", QFile::encodeName(root));
  qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/.local/share")));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/.cache")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/.config")));
  qputenv("XDG_STATE_HOME", QFile::encodeName(root + QStringLiteral("/.local/state")));
}

TEST(CleanerEndToEnd, ScanAndCleanAFixtureHomeIntoItsTrash) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  useAsHome(root);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     root + QStringLiteral("/.config"));
  oldFile(root, QStringLiteral(".cache/fixture-viewer/thumbs/a.bin"), 65536, 3);
  oldFile(root, QStringLiteral(".cache/fixture-viewer/thumbs/b.bin"), 32768, 3);
  oldFile(root, QStringLiteral(".local/state/log/fixture.log"), 16384, 5);
  oldFile(root, QStringLiteral("Downloads/fixture-setup.iso"), 131072, 40);
  oldFile(root, QStringLiteral("Downloads/report (1).pdf"), 4096, 40);

  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
      << "the core did not start";

  QStringList logLines;
  DeletionLog::setSinks([&](const QString& line, const QString&) { logLines << line; },
                        [&](const QString& line, const QString&) { logLines << line; });

  ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  kit::ZmMotion::instance()->setAnimationsDisabled(true);
  auto* preferences = new MemoryPreferences;
  CleanerServices services;
  services.core = std::make_unique<BridgeJunkCore>();
  services.preferences.reset(preferences);
  services.feedback = std::make_unique<RecordingFeedback>();
  services.writeDeleteToTrash = [preferences](bool toTrash) { preferences->trash = toTrash; };
  CleanerScope::setShared(std::make_unique<CleanerScope>(std::move(services)));
  CleanerScope& scope = CleanerScope::shared();

  zt::test::startCollectingWarnings();
  {
    QQuickView view;
    prepareEngine(*view.engine());
    view.setSource(QUrl(QString::fromLatin1(kRootQmlUrl)));
    view.resize(1400, 880);
    view.show();
    ShellScope::shared().router()->go(QStringLiteral("/cleaner"));
    pumpUntil([] { return false; }, 100);

    // Only the categories whose places lie inside the home folder.
    scope.scanNotifier()->runScan(
        CategorySet{ScanCategory::userCache, ScanCategory::logs, ScanCategory::downloads});
    ASSERT_TRUE(
        pumpUntil([&] { return scope.scanNotifier()->state().status == ScanStatus::complete; }));
    scope.junkTab()->categoryList()->selectAll();
    const QStringList selected = scope.resultsNotifier()->state().selectedFilePaths();
    ASSERT_FALSE(selected.isEmpty());
    for (const QString& path : selected)
      ASSERT_TRUE(path.startsWith(root + QLatin1Char('/'))) << path.toStdString();
    bool cache = false, log = false, download = false;
    for (const QString& path : selected) {
      cache |= path.contains(QStringLiteral("/.cache/fixture-viewer"));
      log |= path.endsWith(QStringLiteral("fixture.log"));
      download |= path.endsWith(QStringLiteral("fixture-setup.iso"));
    }
    EXPECT_TRUE(cache && log && download) << selected.join(QLatin1Char('\n')).toStdString();

    ASSERT_TRUE(scope.prepareClean());
    scope.confirmClean();
    ASSERT_TRUE(
        pumpUntil([&] { return scope.cleanNotifier()->state().status == CleanStatus::complete; }));
    ASSERT_TRUE(pumpUntil([&] { return !scope.scanNotifier()->scanning(); }));
    const CleanSummary summary = *scope.cleanNotifier()->state().summary;
    EXPECT_EQ(summary.failedCount, 0);
    EXPECT_GT(summary.freedBytes, 0);
  }
  zt::test::stopCollectingWarnings();

  QStringList removed;
  for (const QString& line : logLines) {
    if (line.startsWith(QStringLiteral("Moved to Trash: "))) removed << line.mid(16);
  }
  ASSERT_FALSE(removed.isEmpty()) << logLines.join(QLatin1Char('\n')).toStdString();
  const QStringList trashed = trashedPaths(root + QStringLiteral("/.local/share/Trash"));
  for (const QString& path : removed) {
    EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(trashed.contains(path))
        << path.toStdString()
        << " not in the Trash: " << trashed.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
  DeletionLog::setSinks({}, {});
  CleanerScope::setShared(nullptr);
}

// Writes a file named by its bytes (its folders made as needed) whose modification lies
// `days` days back; 0 leaves it new.
void rawFile(const QByteArray& path, const QByteArray& bytes, int days) {
  for (qsizetype cut = path.indexOf('/', 1); cut > 0; cut = path.indexOf('/', cut + 1)) {
    ::mkdir(path.left(cut).constData(), 0755);
  }
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << path.toStdString();
  ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
  ::close(fd);
  if (days == 0) return;
  const qint64 when = QDateTime::currentSecsSinceEpoch() - qint64(days) * 86400;
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// The SHA-256 of the file a name's bytes give, "(missing)" when it is not there.
QByteArray rawDigest(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return "(missing)";
  QCryptographicHash hash(QCryptographicHash::Sha256);
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    hash.addData(QByteArrayView(buffer, n));
  ::close(fd);
  return hash.result().toHex();
}

// The byte paths the Trash's .trashinfo files record, read by the files' own names.
QSet<QByteArray> trashedNames(const QByteArray& trash) {
  QSet<QByteArray> names;
  DIR* info = ::opendir((trash + "/info").constData());
  if (!info) return names;
  while (const dirent* entry = ::readdir(info)) {
    const QByteArray name(entry->d_name);
    if (!name.endsWith(".trashinfo")) continue;
    const int fd = ::open((trash + "/info/" + name).constData(), O_RDONLY);
    if (fd < 0) continue;
    QByteArray text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(fd);
    for (const QByteArray& line : text.split('\n')) {
      if (line.startsWith("Path=")) names.insert(QByteArray::fromPercentEncoding(line.mid(5)));
    }
  }
  ::closedir(info);
  return names;
}

// Removes a tree by its names' bytes (Qt cannot name what is not UTF-8).
void removeTree(const QByteArray& top) {
  ::nftw(
      top.constData(),
      [](const char* path, const struct stat*, int, FTW*) { return ::remove(path) == 0 ? 0 : 0; },
      16, FTW_DEPTH | FTW_PHYS);
}

// Names that read alike as text: an old junk file whose name holds a byte that is not UTF-8,
// beside a recent twin named as its lossy text reads and one named as its escape reads with a
// single backslash, for a log, a download and a cache folder. The scan offers the old one
// under its own bytes; the clean, to the Trash or for good, removes exactly it; the twins were
// never offered and keep their bytes.
TEST(CleanerEndToEnd, AJunkNameThatIsNotUtf8IsOfferedAndCleanedExactly) {
  zt::test::ensureQtApp();
  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr);
  for (const bool toTrash : {true, false}) {
    SCOPED_TRACE(toTrash ? "to the Trash" : "for good");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString root = QDir(home.path()).canonicalPath();
    useAsHome(root);
    const QByteArray top = QFile::encodeName(root);
    struct Planted {
      QByteArray offered;       // old: offered and cleaned
      QList<QByteArray> twins;  // new: never offered, never touched
    };
    const Planted planted[] = {
        {top + "/.cache/logs/a\xff.log",
         {top + "/.cache/logs/a\xEF\xBF\xBD.log", top + "/.cache/logs/a\\xff.log"}},
        {top + "/Downloads/pack\xe9.zip",
         {top + "/Downloads/pack\xEF\xBF\xBD.zip", top + "/Downloads/pack\\xe9.zip"}},
        {top + "/.cache/fold\xff", {top + "/.cache/fold\xEF\xBF\xBD", top + "/.cache/fold\\xff"}},
    };
    QHash<QByteArray, QByteArray> twinDigests;
    for (const Planted& p : planted) {
      const bool folder = !p.offered.mid(p.offered.lastIndexOf('/')).contains('.');
      rawFile(folder ? p.offered + "/data.bin" : p.offered, "old junk " + p.offered, 40);
      for (const QByteArray& twin : p.twins) {
        rawFile(folder ? twin + "/data.bin" : twin, "recent, kept " + twin, 0);
        const QByteArray file = folder ? twin + "/data.bin" : twin;
        twinDigests.insert(file, rawDigest(file));
      }
    }

    QStringList logLines;
    DeletionLog::setSinks([&](const QString& line, const QString&) { logLines << line; },
                          [&](const QString& line, const QString&) { logLines << line; });
    auto* preferences = new MemoryPreferences;
    preferences->trash = toTrash;
    CleanerServices services;
    services.core = std::make_unique<BridgeJunkCore>();
    services.preferences.reset(preferences);
    services.feedback = std::make_unique<RecordingFeedback>();
    CleanerScope::setShared(std::make_unique<CleanerScope>(std::move(services)));
    CleanerScope& scope = CleanerScope::shared();

    scope.scanNotifier()->runScan(
        CategorySet{ScanCategory::userCache, ScanCategory::logs, ScanCategory::downloads});
    ASSERT_TRUE(
        pumpUntil([&] { return scope.scanNotifier()->state().status == ScanStatus::complete; }));
    scope.junkTab()->categoryList()->selectAll();
    const QStringList selected = scope.resultsNotifier()->state().selectedFilePaths();
    QSet<QByteArray> offered;
    for (const QString& path : selected) {
      const std::optional<QByteArray> bytes = nativePath(path);
      ASSERT_TRUE(bytes.has_value()) << path.toStdString();
      offered.insert(*bytes);
    }
    for (const Planted& p : planted) {
      EXPECT_TRUE(offered.contains(p.offered)) << pathText(p.offered).toStdString();
      for (const QByteArray& twin : p.twins) {
        EXPECT_FALSE(offered.contains(twin)) << pathText(twin).toStdString();
      }
    }

    ASSERT_TRUE(scope.prepareClean());
    scope.confirmClean();
    ASSERT_TRUE(pumpUntil([&] {
      return scope.cleanNotifier()->state().status == CleanStatus::complete &&
             !scope.scanNotifier()->scanning();
    }));
    EXPECT_EQ(scope.cleanNotifier()->state().summary->failedCount, 0);

    const QSet<QByteArray> trashed = trashedNames(top + "/.local/share/Trash");
    for (const Planted& p : planted) {
      struct stat status {};
      EXPECT_NE(::lstat(p.offered.constData(), &status), 0) << pathText(p.offered).toStdString();
      EXPECT_EQ(trashed.contains(p.offered), toTrash) << pathText(p.offered).toStdString();
      const QString removed =
          (toTrash ? QStringLiteral("Moved to Trash: ") : QStringLiteral("Deleted permanently: ")) +
          pathText(p.offered);
      EXPECT_TRUE(logLines.contains(removed)) << logLines.join('\n').toStdString();
    }
    for (auto [file, digest] : twinDigests.asKeyValueRange()) {
      EXPECT_EQ(rawDigest(file), digest) << pathText(file).toStdString();
    }
    DeletionLog::setSinks({}, {});
    CleanerScope::setShared(nullptr);
    removeTree(top);
  }
}

// The developer-tools category against the real core: the editors' and IDEs' caches come
// from the interface's scan, the rest of the XDG cache from the core's, and no file is
// offered twice.
TEST(CleanerEndToEnd, EditorCachesAreOfferedOnceBesideTheCoresScans) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  useAsHome(root);
  const struct {
    const char* relative;
    ScanCategory category;
  } fixture[] = {
      {".cache/JetBrains/IntelliJIdea2024.1/caches/a.bin", ScanCategory::devTools},
      {".cache/Google/AndroidStudio2023.3/b.bin", ScanCategory::devTools},
      {".cache/zed/db/c.bin", ScanCategory::devTools},
      {".config/Code/CachedData/1a/d.bin", ScanCategory::devTools},
      {".config/Cursor/Cache/Cache_Data/e.bin", ScanCategory::devTools},
      {".cache/fixture-viewer/f.bin", ScanCategory::userCache},
  };
  for (const auto& f : fixture) oldFile(root, QString::fromUtf8(f.relative), 4096, 3);
  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
      << "the core did not start";

  BridgeJunkCore core;
  MemoryPreferences preferences;
  const DevToolsCacheService devTools(
      UserFolders::fromEnvironment(&PlatformPaths::processEnvironment), TarvoPlatform::linux);
  JunkCategoryScanner scanner(core, preferences, {}, devTools.asCategoryScan());
  QList<CategoryResult> results;
  for (const ScanCategory category : {ScanCategory::userCache, ScanCategory::devTools}) {
    const QFuture<QList<CategoryResult>> scanned = scanner.scanCategory(category, 7, false);
    ASSERT_TRUE(pumpUntil([&] { return scanned.isFinished(); }));
    results += scanned.result();
  }
  for (const auto& f : fixture) {
    const QString path = root + QLatin1Char('/') + QString::fromUtf8(f.relative);
    QList<ScanCategory> offeredBy;
    for (const CategoryResult& result : results) {
      for (const JunkFile& item : result.files) {
        if (path == item.path || path.startsWith(item.path + QLatin1Char('/'))) {
          offeredBy << result.category;
        }
      }
    }
    EXPECT_EQ(offeredBy, QList<ScanCategory>{f.category}) << f.relative;
  }
}

// The downloads category against the real core: user-dirs.dirs moves the download folder to
// ~/Transfers, so an old file there is offered and one in ~/Downloads, now an ordinary
// folder, is not.
TEST(CleanerEndToEnd, DownloadsComeFromTheFolderUserDirsNames) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  useAsHome(root);
  QDir().mkpath(root + QStringLiteral("/.config"));
  QFile dirs(root + QStringLiteral("/.config/user-dirs.dirs"));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write(
      "# written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_DOWNLOAD_DIR=\"$HOME/Transfers\"\n");
  dirs.close();
  oldFile(root, QStringLiteral("Transfers/fixture-setup.iso"), 4096, 40);
  oldFile(root, QStringLiteral("Downloads/kept-notes.iso"), 4096, 40);
  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
      << "the core did not start";

  BridgeJunkCore core;
  MemoryPreferences preferences;
  JunkCategoryScanner scanner(core, preferences, {}, {});
  const QFuture<QList<CategoryResult>> scanned =
      scanner.scanCategory(ScanCategory::downloads, 7, false);
  ASSERT_TRUE(pumpUntil([&] { return scanned.isFinished(); }));
  QStringList offered;
  for (const CategoryResult& result : scanned.result()) {
    for (const JunkFile& item : result.files) offered << item.path;
  }
  EXPECT_EQ(offered, QStringList{root + QStringLiteral("/Transfers/fixture-setup.iso")});
}

// The Projects tab against the real core: a project folder added through the chooser is
// scanned, its build output goes to the temporary Trash and the project leaves the list.
TEST(CleanerEndToEnd, AnIdleProjectsBuildOutputGoesToTheTrash) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  useAsHome(root);
  oldFile(root, QStringLiteral("code/engine/Cargo.toml"), 64, 60);
  oldFile(root, QStringLiteral("code/engine/src/main.rs"), 256, 60);
  oldFile(root, QStringLiteral("code/engine/target/debug/engine"), 65536, 60);
  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
      << "the core did not start";

  auto* preferences = new MemoryPreferences;
  CleanerServices services;
  services.core = std::make_unique<BridgeJunkCore>();
  services.preferences.reset(preferences);
  services.feedback = std::make_unique<RecordingFeedback>();
  services.chooseFolder = [&](const QString&, std::function<void(std::optional<QString>)> answer) {
    answer(root + QStringLiteral("/code"));
  };
  CleanerScope::setShared(std::make_unique<CleanerScope>(std::move(services)));
  CleanerScope& scope = CleanerScope::shared();
  ProjectsNotifier& projects = *scope.projectsNotifier();

  scope.projects()->setShown(true);
  scope.projects()->addFolder();
  ASSERT_TRUE(pumpUntil([&] { return projects.state().projects.has_value(); }));
  ASSERT_EQ(projects.state().projects->size(), 1);
  const IdleProject found = projects.state().projects->first();
  EXPECT_EQ(found.path, root + QStringLiteral("/code/engine"));
  EXPECT_EQ(found.kinds, QStringList{QStringLiteral("rust")});
  projects.selectAll();
  const QFuture<void> cleaned = projects.cleanSelected();
  ASSERT_TRUE(pumpUntil([&] { return cleaned.isFinished(); }));
  EXPECT_TRUE(projects.state().projects->isEmpty());
  EXPECT_EQ(projects.state().cleanedCount, 1);
  EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/code/engine/target")));
  EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/code/engine/src/main.rs")));
  EXPECT_TRUE(trashedPaths(root + QStringLiteral("/.local/share/Trash"))
                  .contains(root + QStringLiteral("/code/engine/target")));
  CleanerScope::setShared(nullptr);
}

// The Browsers tab's notifier over the real core, reading the browsers of the temporary home,
// after its first scan; no browser runs.
BrowserCleanNotifier& scannedBrowsersTab() {
  const auto browsers = std::make_shared<BrowserCleanupService>(
      UserFolders::fromEnvironment(&PlatformPaths::processEnvironment), TarvoPlatform::linux);
  CleanerServices services;
  services.core = std::make_unique<BridgeJunkCore>();
  services.preferences = std::make_unique<MemoryPreferences>();
  services.feedback = std::make_unique<RecordingFeedback>();
  services.scanBrowserData = [browsers] { return browsers->scanBrowserDataAsync(); };
  services.processNames = [] { return readyFuture(QStringList{QStringLiteral("bash")}); };
  services.foldersInUse = [browsers] { return browsers->foldersInUse(); };
  CleanerScope::setShared(std::make_unique<CleanerScope>(std::move(services)));
  BrowserCleanNotifier& notifier = *CleanerScope::shared().browserNotifier();
  notifier.scan();
  EXPECT_TRUE(pumpUntil([&] { return notifier.state().data && !notifier.state().isScanning; }))
      << "the browser scan did not end";
  return notifier;
}

// The Browsers tab against the real core: two Chrome profiles and a Firefox profile give
// the cards; cleaning cookies removes the database with its journal; a locked profile is
// refused.
TEST(CleanerEndToEnd, BrowserDataIsCleanedWithItsCompanionsUnlessTheBrowserRuns) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  useAsHome(root);
  const QString chrome = root + QStringLiteral("/.config/google-chrome");
  const QString firefox = root + QStringLiteral("/.mozilla/firefox/xyz.default-release");
  oldFile(root, QStringLiteral(".config/google-chrome/Default/Cookies"), 2048, 2);
  oldFile(root, QStringLiteral(".config/google-chrome/Default/Cookies-journal"), 512, 2);
  oldFile(root, QStringLiteral(".config/google-chrome/Profile 1/Cookies"), 1024, 2);
  oldFile(root, QStringLiteral(".cache/google-chrome/Default/Cache/Cache_Data/f_1"), 8192, 2);
  oldFile(root, QStringLiteral(".mozilla/firefox/xyz.default-release/cookies.sqlite"), 4096, 2);
  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
      << "the core did not start";

  BrowserCleanNotifier& notifier = scannedBrowsersTab();
  ASSERT_TRUE(notifier.state().data);
  ASSERT_EQ(notifier.state().data->size(), 2);
  ASSERT_TRUE(QFile::link(QStringLiteral("host-1"), firefox + QStringLiteral("/lock")));
  notifier.deselectAll();
  notifier.toggleItem(QStringLiteral("chrome:cookies"));
  notifier.toggleItem(QStringLiteral("firefox:cookies"));
  const QFuture<void> cleaned = notifier.cleanSelected();
  ASSERT_TRUE(pumpUntil([&] { return cleaned.isFinished(); }));
  EXPECT_EQ(notifier.state().cleanedCount, 1);
  EXPECT_EQ(notifier.state().refusedBrowsers, QList<BrowserKind>{BrowserKind::firefox});
  for (const char* gone : {"/Default/Cookies", "/Default/Cookies-journal", "/Profile 1/Cookies"}) {
    EXPECT_FALSE(QFileInfo::exists(chrome + QLatin1String(gone))) << gone;
  }
  EXPECT_TRUE(QFileInfo::exists(firefox + QStringLiteral("/cookies.sqlite")));
  EXPECT_TRUE(QFileInfo::exists(
      root + QStringLiteral("/.cache/google-chrome/Default/Cache/Cache_Data/f_1")));
  CleanerScope::setShared(nullptr);
}

// Each copy's own lock decides, stale or held: a Firefox lock left by a crash on this machine
// keeps nothing, so the native Firefox, its snap and the Flatpak Chromium are cleaned, while
// the native Chromium, whose profile another machine holds, keeps its data and its bytes are
// not counted in the confirmation.
TEST(CleanerEndToEnd, EachCopysOwnLockDecidesAndTheConfirmationCountsWhatWillGo) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  useAsHome(root);
  const QString nativeFirefox = QStringLiteral(".mozilla/firefox/abcd.default-release");
  const QString snapFirefox = QStringLiteral("snap/firefox/common/.mozilla/firefox/snap.default");
  const QString flatpakChromium = QStringLiteral(".var/app/org.chromium.Chromium/config/chromium");
  oldFile(root, nativeFirefox + QStringLiteral("/cookies.sqlite"), 4096, 2);
  oldFile(root, snapFirefox + QStringLiteral("/cookies.sqlite"), 2048, 2);
  oldFile(root, flatpakChromium + QStringLiteral("/Default/Cookies"), 1024, 2);
  oldFile(root, QStringLiteral(".config/chromium/Default/Cookies"), 512, 2);
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);  // reaped: its id names no process now
  ASSERT_TRUE(QFile::link(QStringLiteral("127.0.1.1:+%1").arg(gone),
                          root + QLatin1Char('/') + nativeFirefox + QStringLiteral("/lock")));
  ASSERT_TRUE(QFile::link(QStringLiteral("other-host-4242"),
                          root + QStringLiteral("/.config/chromium/SingletonLock")));
  const QString held = root + QStringLiteral("/.config/chromium/Default/Cookies");
  const QByteArray heldBefore = fileDigest(held);
  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
      << "the core did not start";

  BrowserCleanNotifier& notifier = scannedBrowsersTab();
  ASSERT_TRUE(notifier.state().data);
  EXPECT_EQ(notifier.state().openBrowsers, QSet<BrowserKind>{BrowserKind::chromium});
  notifier.deselectAll();
  notifier.toggleItem(QStringLiteral("chromium:cookies"));
  notifier.toggleItem(QStringLiteral("firefox:cookies"));
  EXPECT_EQ(notifier.state().selectedSize(), 4096 + 2048 + 1024 + 512);
  EXPECT_EQ(notifier.state().cleanableSize(), 4096 + 2048 + 1024);
  EXPECT_EQ(notifier.state().cleanableCount(), 2);
  const QFuture<void> cleaned = notifier.cleanSelected();
  ASSERT_TRUE(pumpUntil([&] { return cleaned.isFinished(); }));
  EXPECT_EQ(notifier.state().cleanedCount, 2);
  EXPECT_EQ(notifier.state().cleanedBytes, 4096 + 2048 + 1024);
  EXPECT_EQ(notifier.state().refusedBrowsers, QList<BrowserKind>{BrowserKind::chromium});
  for (const QString& gone : {nativeFirefox + QStringLiteral("/cookies.sqlite"),
                              snapFirefox + QStringLiteral("/cookies.sqlite"),
                              flatpakChromium + QStringLiteral("/Default/Cookies")}) {
    EXPECT_FALSE(QFileInfo::exists(root + QLatin1Char('/') + gone)) << gone.toStdString();
  }
  EXPECT_EQ(fileDigest(held), heldBefore);
  CleanerScope::setShared(nullptr);
}

// The Chromium cache below ~/.cache, which the junk scan leaves to the Browsers tab, and the
// snap Firefox's cache are offered there and cleaned through the real core; the profiles that
// the snap's profiles.ini names give their cookies, which stay unless chosen.
TEST(CleanerEndToEnd, ChromiumAndSnapFirefoxCachesAreCleanedFromTheBrowsersTab) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  useAsHome(root);
  const QString snapFirefox = QStringLiteral("snap/firefox/common/.mozilla/firefox");
  oldFile(root, QStringLiteral(".cache/chromium/Default/Cache/Cache_Data/f_1"), 8192, 3);
  oldFile(root, QStringLiteral(".config/chromium/Default/History"), 1024, 3);
  oldFile(root, QStringLiteral(".cache/fixture-viewer/f.bin"), 4096, 3);
  oldFile(root, snapFirefox + QStringLiteral("/w0rk.main/cookies.sqlite"), 2048, 3);
  oldFile(root, QStringLiteral("snap/firefox/common/.cache/mozilla/firefox/w0rk.main/cache2/A"),
          4096, 3);
  {
    QFile ini(root + QLatin1Char('/') + snapFirefox + QStringLiteral("/profiles.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Profile0]\nName=Main\nIsRelative=1\nPath=w0rk.main\nDefault=1\n");
  }
  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
      << "the core did not start";

  BridgeJunkCore core;
  MemoryPreferences junkPreferences;
  JunkCategoryScanner scanner(core, junkPreferences);
  const QFuture<QList<CategoryResult>> caches =
      scanner.scanCategory(ScanCategory::userCache, 7, false);
  ASSERT_TRUE(pumpUntil([&] { return caches.isFinished(); }));
  QStringList offered;
  for (const CategoryResult& result : caches.result()) {
    for (const JunkFile& item : result.files) offered << item.path;
  }
  EXPECT_TRUE(offered.contains(root + QStringLiteral("/.cache/fixture-viewer")))
      << offered.join(' ').toStdString();
  for (const QString& path : offered) {
    EXPECT_FALSE(path.startsWith(root + QStringLiteral("/.cache/chromium"))) << path.toStdString();
  }

  BrowserCleanNotifier& notifier = scannedBrowsersTab();
  ASSERT_TRUE(notifier.state().data);
  ASSERT_EQ(notifier.state().data->size(), 2);
  EXPECT_EQ(notifier.state().data->at(0).first, BrowserKind::chromium);
  EXPECT_EQ(notifier.state().data->at(1).first, BrowserKind::firefox);
  EXPECT_EQ(notifier.state().selectedItems,
            (QSet<QString>{QStringLiteral("chromium:cache"), QStringLiteral("firefox:cache")}));
  const QFuture<void> cleaned = notifier.cleanSelected();
  ASSERT_TRUE(pumpUntil([&] { return cleaned.isFinished(); }));
  EXPECT_EQ(notifier.state().cleanedCount, 2);
  EXPECT_EQ(notifier.state().failedCount, 0);
  EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/.cache/chromium/Default")));
  EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/.cache/chromium")));
  EXPECT_FALSE(QFileInfo::exists(
      root + QStringLiteral("/snap/firefox/common/.cache/mozilla/firefox/w0rk.main")));
  EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/.config/chromium/Default/History")));
  EXPECT_TRUE(
      QFileInfo::exists(root + QLatin1Char('/') + snapFirefox + "/w0rk.main/cookies.sqlite"));
  CleanerScope::setShared(nullptr);
}

}  // namespace
}  // namespace zt::app::cleaner
