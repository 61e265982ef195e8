// The file tools against the real core library on a temporary home: the disk map of a
// small tree, a move of one of its folders to the temporary Trash, and a shred of two
// temporary files after the confirmation, all from the page in the shell.
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <memory>

#include "core/bridge/bridge_service.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/files/presenters/files_scope.h"
#include "files/fakes.h"
#include "files/page_services.h"
#include "l10n/app_localizations.h"
#include "shared/utils/path_text.h"
#include "support/bridge_test_support.h"
#include "support/page_view_test.h"
#include "support/warning_collector.h"

namespace zt::app::files {
namespace {

using testing::FakeFilesFeedback;
using zt::test::pump;

bool pumpLong(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 20000) pump(1);
  return done();
}

void writeFile(const QString& path, qsizetype size) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(size, 'z'));
}

class FilesE2e : public zt::test::PageViewTest {
 protected:
  static void SetUpTestSuite() {
    home = new QTemporaryDir;
    const QString root = home->path();
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/.local/share"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + "/.cache"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/.config"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(root + "/.local/state"));
    PageViewTest::SetUpTestSuite();
    ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr);
    ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  }
  static void TearDownTestSuite() {
    PageViewTest::TearDownTestSuite();
    // Removed by the names' bytes: Qt cannot name what is not UTF-8.
    ::nftw(
        QFile::encodeName(home->path()).constData(),
        [](const char* path, const struct stat*, int, FTW*) { return ::remove(path) == 0 ? 0 : 0; },
        16, FTW_DEPTH | FTW_PHYS);
    delete home;
  }

  void SetUp() override {
    PageViewTest::SetUp();
    FilesScope::setShared(std::make_unique<FilesScope>(testing::pageServices(
        {core, feedback, duplicates, largeFiles, shredder, diskUtility}, home->path() + "/tree")));
    openRoot(QSize(1280, 800));
    ShellScope::shared().router()->go(QStringLiteral("/files"));
    pump();
  }
  void TearDown() override {
    PageViewTest::TearDown();
    FilesScope::setShared(nullptr);
  }

  static inline QTemporaryDir* home = nullptr;
  BridgeFilesCore core;
  FakeFilesFeedback feedback;
  DuplicatesNotifier duplicates{core, feedback, QStringLiteral("/home/u")};
  LargeFilesNotifier largeFiles{core, QStringLiteral("/home/u")};
  ShredderNotifier shredder{core};
  zmkit::MethodMessenger messenger;
  DiskUtilityNotifier diskUtility{native::DiskUtilityChannel(messenger)};
};

TEST_F(FilesE2e, TheDiskMapOfATreeAndAMoveToTheTrash) {
  const QString tree = home->path() + "/tree";
  writeFile(tree + "/films/a.mkv", 300000);
  writeFile(tree + "/films/b.mkv", 200000);
  writeFile(tree + "/notes/n.txt", 1000);
  writeFile(tree + "/photo.jpg", 50000);
  click("diskMap.scan");
  DiskMapNotifier* map = FilesScope::shared().diskMapNotifier();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(pumpLong([&] { return map->state().status != DiskMapStatus::scanning; }));
  ASSERT_EQ(map->state().status, DiskMapStatus::complete)
      << map->state().errorMessage->toStdString();
  EXPECT_EQ(map->state().rootNode->fileCount(), 4u);
  pump();
  ASSERT_NE(find("diskMap.treemap"), nullptr) << zt::test::warningText();
  EXPECT_EQ(find("diskMap.treemap")->property("cellCount").toInt(), 3);
  picture("files", "e2e-disk-map");

  FilesScope::shared().prepareCellMenu(tree + "/films");
  ASSERT_TRUE(FilesScope::shared().cellMenu().trashEnabled);
  FilesScope::shared().trashCell();
  ASSERT_TRUE(pumpLong([&] { return map->state().rootNode->fileCount() == 2u; }));
  EXPECT_FALSE(QFileInfo::exists(tree + "/films"));
  EXPECT_TRUE(QFileInfo::exists(home->path() + "/.local/share/Trash/files/films"));
  EXPECT_TRUE(feedback.errors.isEmpty());
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// Every node of a disk-usage tree by path: its size and file count.
using Figures = QMap<QString, QPair<quint64, quint64>>;

void collectFigures(const DiskNodeData& node, Figures& figures) {
  figures.insert(node.path(), {node.size(), node.fileCount()});
  for (const DiskNodeData& child : node.children()) collectFigures(child, figures);
}

Figures figuresOf(const DiskNodeData& root) {
  Figures figures;
  collectFigures(root, figures);
  return figures;
}

// The bytes of the regular files below a folder as du counts them: each file once, however
// many names it has there.
quint64 bytesOnceEach(const QString& root) {
  QSet<QPair<quint64, quint64>> seen;
  quint64 bytes = 0;
  QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    struct stat status {};
    if (::lstat(QFile::encodeName(files.next()).constData(), &status) != 0) continue;
    if (!seen.contains({status.st_dev, status.st_ino})) bytes += quint64(status.st_size);
    seen.insert({status.st_dev, status.st_ino});
  }
  return bytes;
}

template <class T>
T awaited(QFuture<T> future) {
  pumpLong([&] { return future.isFinished(); });
  return future.result();
}

// A tree below `root` with a 2 MB file of four names there (one in a folder measured whole at
// depth four) and one outside it, in `outside`.
void writeLinkedTree(const QString& root, const QString& outside) {
  writeFile(root + "/b/film.mkv", 2'000'000);
  for (const QString& name : {root + "/c/film.mkv", root + "/c/d/again.mkv",
                              root + "/e/1/2/3/deep.mkv", outside + "/film.mkv"}) {
    QDir().mkpath(QFileInfo(name).path());
    ASSERT_EQ(::link(QFile::encodeName(root + "/b/film.mkv").constData(),
                     QFile::encodeName(name).constData()),
              0);
  }
  writeFile(root + "/b/own.txt", 1000);
  writeFile(root + "/c/notes.txt", 500);
  writeFile(root + "/e/1/2/3/x.bin", 300);
}

std::unique_ptr<AppLocalizations> english() { return lookupAppLocalizations(QStringLiteral("en")); }

// Each round of the disk map moves the folder that holds the name the tree counts the linked
// file under; afterwards the map reads as a fresh scan of the tree reads, and its total as
// du's. Each round of the large files list moves the name its row shows; afterwards the list
// reads as a fresh search. The name outside keeps the data throughout.
TEST_F(FilesE2e, HardLinkedNamesAfterAMoveToTheTrashCountAsAFreshScanCounts) {
  const QString mapRoot = home->path() + "/linked-map", listRoot = home->path() + "/linked-list";
  writeLinkedTree(mapRoot, home->path() + "/outside-map");
  writeLinkedTree(listRoot, home->path() + "/outside-list");
  FilesScope& files = FilesScope::shared();
  files.scanDiskMap(mapRoot);
  DiskMapNotifier* map = files.diskMapNotifier();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(pumpLong([&] { return map->state().status == DiskMapStatus::complete; }));
  int rounds = 0;
  for (; rounds < 4 && !map->state().linkedFiles.isEmpty(); ++rounds) {
    SCOPED_TRACE(rounds);
    const QString counted = map->state().linkedFiles.first().names().first().folder();
    const QString folder = mapRoot + "/" + counted.mid(mapRoot.size() + 1).section('/', 0, 0);
    files.prepareCellMenu(folder);
    ASSERT_TRUE(files.cellMenu().trashEnabled);
    EXPECT_EQ(files.trashNote(),
              english()->files_trashKeepsFilesWithOtherNames(1, QStringLiteral("1.9 MB")));
    const quint64 before = map->state().rootNode->fileCount();
    files.trashCell();
    ASSERT_TRUE(pumpLong([&] { return map->state().rootNode->fileCount() < before; }));
    ASSERT_FALSE(QFileInfo::exists(folder));
    const DiskUsageScanData fresh = awaited(core.scanDiskUsage(mapRoot));
    EXPECT_EQ(figuresOf(*map->state().rootNode), figuresOf(fresh.root()));
    EXPECT_EQ(map->state().rootNode->size(), bytesOnceEach(mapRoot));
  }
  EXPECT_EQ(rounds, 3) << "b, c and e each held a name in turn";
  EXPECT_TRUE(map->state().linkedFiles.isEmpty());

  files.setLargeFilesMinSize(1'000'000);
  files.scanLargeFiles(listRoot);
  ASSERT_TRUE(pumpLong([&] { return largeFiles.state().status() == LargeFilesStatus::complete; }));
  ASSERT_EQ(largeFiles.state().files().size(), 1);
  for (rounds = 0; rounds < 4 && !largeFiles.state().files().isEmpty(); ++rounds) {
    SCOPED_TRACE(rounds);
    const QString name = largeFiles.state().files().first().path();
    files.prepareLargeFileDelete(name);
    EXPECT_EQ(files.largeFileNote(), english()->files_trashKeepsOtherNames(4));
    files.deleteLargeFile();
    ASSERT_TRUE(pumpLong([&] { return !largeFiles.state().isDeleting(name); }));
    EXPECT_FALSE(QFileInfo::exists(name));
    const LargeFileScanData fresh = awaited(core.scanLargeFiles(listRoot, 1'000'000));
    ASSERT_EQ(largeFiles.state().files().size(), fresh.files().size());
    for (qsizetype i = 0; i < fresh.files().size(); ++i) {
      const LargeFileData& kept = largeFiles.state().files().at(i);
      const LargeFileData& scanned = fresh.files().at(i);
      EXPECT_EQ(kept.path(), scanned.path());
      EXPECT_EQ(kept.size(), scanned.size());
      EXPECT_EQ(kept.nameCount(), scanned.nameCount());
      EXPECT_EQ(kept.otherNames(), scanned.otherNames());
    }
  }
  EXPECT_EQ(rounds, 4) << "one row, under each of the four names in turn";
  EXPECT_TRUE(feedback.errors.isEmpty());
  for (const char* outside : {"/outside-map/film.mkv", "/outside-list/film.mkv"}) {
    QFile kept(home->path() + outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(2'000'000, 'z'));
  }
}

TEST_F(FilesE2e, AShredOfTemporaryFilesAfterItsConfirmation) {
  const QString a = home->path() + "/shred/a.txt", b = home->path() + "/shred/b.bin";
  writeFile(a, 4096);
  writeFile(b, 10000);
  click("section-tab-files.tab.shredder");
  FilesScope::shared().addShredderPaths(a + "\n" + b);
  FilesScope::shared().setShredderPasses(1);
  pump();
  click("shredder.shred");
  ASSERT_TRUE(pumpLong([&] { return find("shredConfirmDialog.confirm") != nullptr; }));
  EXPECT_TRUE(QFileInfo::exists(a));  // nothing happens before the confirmation
  click("shredConfirmDialog.confirm");
  ASSERT_TRUE(pumpLong([&] { return shredder.state().status == ShredderStatus::complete; }));
  EXPECT_EQ(shredder.state().result->shreddedCount(), 2u);
  EXPECT_GE(shredder.state().result->bytesOverwritten(), 14096u);
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_FALSE(QFileInfo::exists(b));
  pump();
  picture("files", "e2e-shred-complete");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// The list takes each file once, however often and however its path is entered, and
// refuses what the shred would refuse (a file with other names, a link, a relative path) as
// it is entered: the confirmation counts what the shred destroys.
TEST_F(FilesE2e, TheShredderListsEachFileOnceAndRefusesWhatTheShredWould) {
  const QString folder = home->path() + "/shred";
  const QString plain = folder + "/plain.txt", linked = folder + "/linked.txt";
  const QString otherName = folder + "/other-name.txt", link = folder + "/link.txt";
  writeFile(plain, 4096);
  writeFile(linked, 4096);
  ASSERT_EQ(::link(QFile::encodeName(linked).constData(), QFile::encodeName(otherName).constData()),
            0);
  ASSERT_TRUE(QFile::link(plain, link));
  click("section-tab-files.tab.shredder");
  FilesScope::shared().addShredderPaths(plain + "\n" + linked + "\nsh/rel.txt\n" + link + "\n" +
                                        plain + "\n" + folder + "//plain.txt");
  FilesScope::shared().addShredderPaths(folder + "/./plain.txt");
  pump();
  ASSERT_EQ(shredder.state().selectedFiles.size(), 1);
  EXPECT_EQ(shredder.state().selectedFiles.at(0).path, plain);
  const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
  QStringList notices;
  for (const auto& error : feedback.errors) notices.append(error(*english));
  EXPECT_EQ(notices,
            (QStringList{"Not added: sh/rel.txt. Enter full paths that begin with /.",
                         english->files_shredOtherNames(linked), english->files_shredLinks(link)}));
  pump();
  click("shredder.shred");
  ASSERT_TRUE(pumpLong([&] { return find("shredConfirmDialog.confirm") != nullptr; }));
  const QString body = find("shredConfirmDialog.body")->property("text").toString();
  EXPECT_TRUE(body.startsWith("You are about to permanently destroy 1 file "))
      << body.toStdString();
  click("shredConfirmDialog.confirm");
  ASSERT_TRUE(pumpLong([&] { return shredder.state().status == ShredderStatus::complete; }));
  EXPECT_EQ(shredder.state().result->shreddedCount(), 1u);
  EXPECT_EQ(shredder.state().result->failedCount(), 0u);
  EXPECT_FALSE(QFileInfo::exists(plain));
  EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link itself is left alone";
  QFile witness(otherName);
  ASSERT_TRUE(witness.open(QIODevice::ReadOnly));
  EXPECT_EQ(witness.readAll(), QByteArray(4096, 'z'));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// Writes a file named by its bytes.
void writeBytes(const QByteArray& path, const QByteArray& content) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0) << path.toStdString();
  ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
  ::close(fd);
}

// The SHA-256 of the file a name's bytes give, "(missing)" when it is not there.
QByteArray rawDigest(const QByteArray& path) {
  QFile file;
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW);
  if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    return "(missing)";
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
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

// Each page that moves a file to the Trash acts on the name it listed, by its bytes: a name
// that is not UTF-8 ("x<FF>") beside its twins "x<U+FFFD>" (its lossy text) and "x\xff" spelt
// with a backslash (its escape read without doubling). The odd one goes to the Trash; every
// twin keeps its bytes.
TEST_F(FilesE2e, EveryPageMovesTheNameItListedToTheTrashExactly) {
  struct Case {
    const char* page;
    std::function<void(const QString& odd, const QString& folder)> act;
    bool folder;  // the odd name is a folder holding one file
  };
  const Case cases[] = {
      {"duplicates",
       [&](const QString& odd, const QString& folder) {
         click("section-tab-files.tab.duplicates");
         FilesScope::shared().setDuplicatesMinSize(1024);
         FilesScope::shared().scanDuplicates(folder);
         ASSERT_TRUE(
             pumpLong([&] { return duplicates.state().status != DuplicatesStatus::scanning; }));
         ASSERT_EQ(duplicates.state().result->groups().size(), 1);
         for (const QString& path : duplicates.state().selectedPaths.paths()) {
           FilesScope::shared().toggleDuplicate(path);
         }
         FilesScope::shared().toggleDuplicate(odd);
         FilesScope::shared().prepareDuplicatesDelete(-1);
         FilesScope::shared().deleteDuplicates();
         ASSERT_TRUE(pumpLong([&] { return !duplicates.state().selectedPaths.contains(odd); }));
       },
       false},
      {"large files",
       [&](const QString& odd, const QString& folder) {
         click("section-tab-files.tab.largeFiles");
         FilesScope::shared().setLargeFilesMinSize(1024);
         FilesScope::shared().scanLargeFiles(folder);
         ASSERT_TRUE(
             pumpLong([&] { return largeFiles.state().status() != LargeFilesStatus::scanning; }));
         FilesScope::shared().prepareLargeFileDelete(odd);
         FilesScope::shared().deleteLargeFile();
         ASSERT_TRUE(pumpLong([&] {
           for (const LargeFileData& file : largeFiles.state().files()) {
             if (file.path() == odd) return false;
           }
           return true;
         }));
       },
       false},
      {"disk map",
       [&](const QString& odd, const QString& folder) {
         FilesScope::shared().openDiskMap();
         FilesScope::shared().scanDiskMap(folder);
         DiskMapNotifier* map = FilesScope::shared().diskMapNotifier();
         ASSERT_TRUE(pumpLong([&] { return map->state().status != DiskMapStatus::scanning; }));
         ASSERT_EQ(map->state().status, DiskMapStatus::complete);
         FilesScope::shared().prepareCellMenu(odd);
         ASSERT_TRUE(FilesScope::shared().cellMenu().trashEnabled);
         FilesScope::shared().trashCell();
         ASSERT_TRUE(pumpLong([&] { return map->state().rootNode->fileCount() == 3u; }));
       },
       true},
  };
  const QByteArray trash = QFile::encodeName(home->path()) + "/.local/share/Trash";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const QByteArray folder = QFile::encodeName(home->path()) + "/exact" + QByteArray::number(n++);
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray odd = folder + "/x\xff.bin";
    const QList<QByteArray> twins{folder + "/x\xEF\xBF\xBD.bin", folder + "/x\\xff.bin",
                                  folder + "/z.bin"};
    const QByteArray same(4096, 'p');
    const QList<QByteArray> contents{same, QByteArray(4096, 'q'), QByteArray(4096, 'r'), same};
    const QList<QByteArray> names = QList<QByteArray>{odd} + twins;
    for (qsizetype i = 0; i < names.size(); ++i) {
      if (c.folder) {
        ASSERT_EQ(::mkdir(names[i].constData(), 0755), 0);
      }
      writeBytes(c.folder ? names[i] + "/inside" : names[i], contents[i]);
    }
    QHash<QByteArray, QByteArray> digests;
    for (const QByteArray& twin : twins) {
      const QByteArray file = c.folder ? twin + "/inside" : twin;
      digests.insert(file, rawDigest(file));
    }
    c.act(pathText(odd), pathText(folder));
    struct stat status {};
    EXPECT_NE(::lstat(odd.constData(), &status), 0) << "still there";
    EXPECT_TRUE(trashedNames(trash).contains(odd)) << "not in the Trash";
    for (auto [file, digest] : digests.asKeyValueRange()) {
      EXPECT_EQ(rawDigest(file), digest) << pathText(file).toStdString();
    }
    EXPECT_TRUE(feedback.errors.isEmpty());
  }
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(FilesE2e, AFolderThatDoesNotExistIsAnErrorThatNamesIt) {
  const QString missing = home->path() + "/no such folder";
  click("section-tab-files.tab.duplicates");
  FilesScope::shared().scanDuplicates(missing);
  ASSERT_TRUE(pumpLong([&] { return duplicates.state().status != DuplicatesStatus::scanning; }));
  EXPECT_EQ(duplicates.state().status, DuplicatesStatus::error);
  pump();
  ASSERT_NE(find("duplicates.error"), nullptr);
  EXPECT_EQ(find("duplicates.error")->property("message").toString(),
            "Folder does not exist: " + missing);
  EXPECT_EQ(find("duplicates.none"), nullptr);
  picture("files", "e2e-duplicates-missing-folder");

  click("section-tab-files.tab.largeFiles");
  FilesScope::shared().scanLargeFiles(missing);
  ASSERT_TRUE(pumpLong([&] { return largeFiles.state().status() != LargeFilesStatus::scanning; }));
  EXPECT_EQ(largeFiles.state().status(), LargeFilesStatus::error);
  pump();
  ASSERT_NE(find("largeFiles.error"), nullptr);
  EXPECT_EQ(find("largeFiles.error")->property("message").toString(),
            "Folder does not exist: " + missing);

  click("section-tab-files.tab.diskMap");
  FilesScope::shared().openDiskMap();
  DiskMapNotifier* map = FilesScope::shared().diskMapNotifier();
  ASSERT_NE(map, nullptr);
  FilesScope::shared().scanDiskMap(missing);
  ASSERT_TRUE(pumpLong([&] { return map->state().folderFailure.has_value(); }));
  pump();
  ASSERT_NE(find("diskMap.error"), nullptr);
  EXPECT_TRUE(find("diskMap.error")->isVisible());
  EXPECT_EQ(find("diskMap.error")->property("title").toString(),
            "Folder does not exist: " + missing);
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::files
