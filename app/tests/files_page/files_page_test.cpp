// Opens the files page inside the application's shell and walks its tabs: the disk map on
// a generated tree (scan, drill, the cell menu, a move to the Trash), the duplicates and
// large files lists (names on one line, one focus ring, the question before a group's last
// copy goes), the shredder with its confirmation, and the disk utility with a fake host and
// its speed test on a temporary folder; pictures of every view in dark and light under
// build/artifacts/files, the lists also at 900×600 in German and Portuguese. Fails on any
// QML warning.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/files/presenters/disk_utility_view.h"
#include "features/files/presenters/files_scope.h"
#include "features/tools/state/disk_bench_notifier.h"
#include "files/fakes.h"
#include "files/page_services.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "support/bridge_test_support.h"
#include "support/hostile_names.h"
#include "support/page_tabs.h"
#include "support/page_view_test.h"
#include "support/warning_collector.h"

namespace zt::app::files {
namespace {

using testing::cleanResult;
using testing::FakeFilesCore;
using testing::FakeFilesFeedback;
using tools::acquireDiskBench;
using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;
using zt::test::pump;
using zt::test::pumpUntil;
using zt::test::shownNamed;

DiskNodeData bucketOf(const QString& folder, quint8 fileClass, quint64 size, quint64 count) {
  return DiskNodeData(QString::number(count) + " files",
                      folder + "/__filebucket_" + QString::number(fileClass) + "__", size, false,
                      fileClass, {}, count);
}

DiskNodeData folderOf(const QString& path, QList<DiskNodeData> children) {
  quint64 size = 0, count = 0;
  for (const DiskNodeData& child : children) {
    size += child.size();
    count += child.fileCount();
  }
  return DiskNodeData(path.section('/', -1), path, size, true, 8, std::move(children), count);
}

// A home folder of mixed content two levels deep.
DiskNodeData generatedTree() {
  const QString home = "/home/u";
  QList<DiskNodeData> top;
  const char* names[] = {"Videos", "Pictures", "Music", "Documents", "Projects", "Downloads"};
  for (int a = 0; a < 6; ++a) {
    const QString folder = home + "/" + names[a];
    QList<DiskNodeData> inner;
    for (int b = 0; b < 5; ++b) {
      const QString sub = folder + "/part" + QString::number(b);
      inner.append(folderOf(sub, {bucketOf(sub, static_cast<quint8>((a + b) % 9),
                                           quint64(1 + (a * 5 + b) % 7) << 27, 3 + b)}));
    }
    inner.append(bucketOf(folder, static_cast<quint8>(a % 9), quint64(a + 1) << 26, 4));
    top.append(folderOf(folder, inner));
  }
  top.append(bucketOf(home, 7, quint64(1) << 25, 12));
  return folderOf(home, top);
}

// Large enough that a run lasts through a picture of its running view (every megabyte
// takes an event round to write and another to read), small enough to finish in moments.
constexpr int kSmallSpeedTestMb = 32;

class FilesPage : public zt::test::PageViewTest {
 protected:
  static void SetUpTestSuite() {
    PageViewTest::SetUpTestSuite();
    ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  }

  void SetUp() override {
    PageViewTest::SetUp();
    messenger.setHandler(
        native::kDiskUtilityChannel, [this](const MethodCall& call, const MethodResult& result) {
          if (call.method == "listDisks")
            result.success(disks);
          else
            result.success(QVariantMap{{"success", true}, {"code", "done"}, {"message", "done"}});
        });
    FilesScope::setShared(std::make_unique<FilesScope>(
        testing::pageServices({core, feedback, duplicates, largeFiles, shredder, diskUtility},
                              QStringLiteral("/home/u"))));
    openRoot(QSize(1440, 900));
    ShellScope::shared().router()->go(QStringLiteral("/files"));
    pump();
  }
  void TearDown() override {
    PageViewTest::TearDown();
    FilesScope::setShared(nullptr);
    LocalizationScope::shared().setExplicitLanguage(QString());
  }
  // The focus rings shown under the item.
  static int ringsShown(QQuickItem* item) {
    if (!item || !item->isVisible()) return 0;
    int rings = item->objectName() == QStringLiteral("tarvo-focus-ring") ? 1 : 0;
    for (QQuickItem* child : item->childItems()) rings += ringsShown(child);
    return rings;
  }
  void shot(const QString& name) { picture(QStringLiteral("files"), name); }
  QQuickItem* treemap() { return find(QStringLiteral("diskMap.treemap")); }
  // Clicks the middle of the treemap's cell with the path, with the given button.
  void clickCell(const QString& path, Qt::MouseButton button = Qt::LeftButton) {
    QQuickItem* map = treemap();
    ASSERT_NE(map, nullptr);
    QPointF centre;
    QMetaObject::invokeMethod(map, "centreOf", Q_RETURN_ARG(QPointF, centre), Q_ARG(QString, path));
    ASSERT_GE(centre.x(), 0) << path.toStdString();
    QTest::mouseClick(page.view.get(), button, Qt::NoModifier, map->mapToScene(centre).toPoint());
    pump();
  }
  QString text(const QString& name) { return find(name)->property("text").toString(); }

  FakeFilesCore core;
  FakeFilesFeedback feedback;
  DuplicatesNotifier duplicates{core, feedback, QStringLiteral("/home/u")};
  LargeFilesNotifier largeFiles{core, QStringLiteral("/home/u")};
  ShredderNotifier shredder{core};
  MethodMessenger messenger;
  DiskUtilityNotifier diskUtility{native::DiskUtilityChannel(messenger), kSmallSpeedTestMb};
  QVariantList disks{QVariantMap{
      {"deviceNode", "/dev/nvme0n1"},
      {"name", "Samsung SSD 980"},
      {"size", qint64(500107862016)},
      {"protocol", "NVMe"},
      {"type", "ssd"},
      {"volumes", QVariantList{QVariantMap{{"deviceNode", "/dev/nvme0n1p1"},
                                           {"name", "EFI"},
                                           {"mountPoint", "/boot/efi"},
                                           {"isMounted", true},
                                           {"role", "EFI"},
                                           {"format", "vfat"},
                                           {"totalSize", qint64(536870912)},
                                           {"usedSize", qint64(6291456)},
                                           {"freeSize", qint64(530579456)}},
                               QVariantMap{{"deviceNode", "/dev/nvme0n1p2"},
                                           {"name", "root"},
                                           {"mountPoint", "/"},
                                           {"isMounted", true},
                                           {"format", "ext4"},
                                           {"uuid", "3f1c9a7e-2b6d-4e0a-9c1f-77d2a5b0e913"},
                                           {"totalSize", qint64(499570991104)},
                                           {"usedSize", qint64(401870991104)},
                                           {"freeSize", qint64(97700000000)}}}}}};
};

TEST_F(FilesPage, TheDiskMapScansDrillsAndMovesACellToTheTrash) {
  ASSERT_NE(find("page-files"), nullptr) << zt::test::warningText();
  for (const char* key : {"files.tab.diskMap", "files.tab.duplicates", "files.tab.largeFiles",
                          "files.tab.shredder", "files.tab.diskUtility"}) {
    EXPECT_NE(find("section-tab-" + QString::fromLatin1(key)), nullptr) << key;
  }
  ASSERT_NE(find("diskMap.empty"), nullptr);
  EXPECT_EQ(text("diskMap.path"), "/home/u");
  shot("disk-map-empty");

  click("diskMap.scan");
  ASSERT_NE(find("diskMap.scanning"), nullptr);
  ASSERT_NE(find("diskMap.stop"), nullptr);
  shot("disk-map-scanning");
  core.diskUsage.finish(DiskUsageScanData(generatedTree(), {}, {}));
  ASSERT_TRUE(pumpUntil([&] { return find("diskMap.treemap") != nullptr; }));
  pump();
  EXPECT_EQ(treemap()->property("cellCount").toInt(), 7);
  EXPECT_NE(find("diskMap.legend"), nullptr);
  shot("disk-map");

  clickCell("/home/u/Videos");
  ASSERT_NE(find("diskMap.crumbs"), nullptr);
  EXPECT_EQ(FilesScope::shared().diskMapNotifier()->state().drillStack.size(), 1);
  shot("disk-map-drilled");

  clickCell("/home/u/Videos/part2", Qt::RightButton);
  // The menu is a pop-up above the page: what it offers is the scope's prepared menu.
  ASSERT_TRUE(FilesScope::shared().cellMenu().showCopyAndTrash);
  EXPECT_TRUE(FilesScope::shared().cellMenu().trashEnabled);
  shot("disk-map-menu");
  const quint64 before = FilesScope::shared().diskMapNotifier()->state().rootNode->size();
  const quint64 moved =
      FilesScope::shared().diskMapNotifier()->state().currentNode()->children().at(2).size();
  FilesScope::shared().trashCell();
  EXPECT_EQ(core.trashed, QStringList{"/home/u/Videos/part2"});
  core.trash.finish(cleanResult(1));
  ASSERT_TRUE(pumpUntil(
      [&] { return FilesScope::shared().diskMapNotifier()->state().rootNode->size() < before; }));
  EXPECT_EQ(FilesScope::shared().diskMapNotifier()->state().rootNode->size(), before - moved);
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// A folder that holds the counted name of a file with other names: the question says what
// stays on the disk, and after the move the file's bytes count in the folder of its next name.
TEST_F(FilesPage, MovingAFolderWithANameOfALinkedFileSaysWhatStaysAndKeepsItCounted) {
  constexpr quint64 kMiB = quint64(1) << 20;
  const QString home = "/home/u";
  const DiskNodeData tree =
      folderOf(home, {folderOf(home + "/Videos", {bucketOf(home + "/Videos", 2, 25 * kMiB, 2)}),
                      folderOf(home + "/Backup", {bucketOf(home + "/Backup", 0, 1 * kMiB, 1)}),
                      bucketOf(home, 7, 1 * kMiB, 1)});
  const QList<LinkedFileData> linked{LinkedFileData(
      20 * kMiB, 3,
      {LinkedNameData(home + "/Videos", 2, false), LinkedNameData(home + "/Backup", 2, false)})};
  click("diskMap.scan");
  core.diskUsage.finish(DiskUsageScanData(tree, {}, linked));
  ASSERT_TRUE(pumpUntil([&] { return find("diskMap.treemap") != nullptr; }));
  pump();
  clickCell(home + "/Videos", Qt::RightButton);
  EXPECT_EQ(FilesScope::shared().trashNote(),
            "1 file in it has other names elsewhere and keeps its data under them: 20.0 MB stay "
            "on the disk.");
  ASSERT_TRUE(pumpUntil([&] { return find("tarvo-menu-item-2") != nullptr; }));
  click("tarvo-menu-item-2");  // the menu's move to the Trash
  ASSERT_TRUE(pumpUntil([&] { return find("trashConfirmDialog.note") != nullptr; }));
  // The button names what the dialog asks about: the move to the Trash.
  EXPECT_EQ(find("largeFileDeleteDialog.confirm")->property("text").toString(), "Move to Trash");
  shot("disk-map-confirm-other-names");
  click("largeFileDeleteDialog.cancel");
  pump();
  zt::test::lookInSmallWindow(
      *page.view, QStringLiteral("files"), QStringLiteral("disk-map-confirm-other-names"),
      [&] {
        clickCell(home + "/Videos", Qt::RightButton);
        pumpUntil([&] { return find("tarvo-menu-item-2") != nullptr; });
        click("tarvo-menu-item-2");
        pumpUntil([&] { return find("trashConfirmDialog.note") != nullptr; });
      },
      [&] {
        click("largeFileDeleteDialog.cancel");
        pumpUntil([&] { return find("trashConfirmDialog.note") == nullptr; });
      });

  clickCell(home + "/Videos", Qt::RightButton);
  ASSERT_TRUE(pumpUntil([&] { return find("tarvo-menu-item-2") != nullptr; }));
  click("tarvo-menu-item-2");
  ASSERT_TRUE(pumpUntil([&] { return find("trashConfirmDialog.note") != nullptr; }));
  click("largeFileDeleteDialog.confirm");
  ASSERT_TRUE(pumpUntil([&] { return core.trash.waiting(); }));
  core.trash.finish(cleanResult(1));
  const DiskMapNotifier& map = *FilesScope::shared().diskMapNotifier();
  ASSERT_TRUE(pumpUntil([&] { return map.state().rootNode->children().size() == 2; }));
  EXPECT_EQ(map.state().rootNode->size(), 22 * kMiB);
  EXPECT_EQ(map.state().rootNode->fileCount(), 3u);
  const DiskNodeData backup = map.state().rootNode->children().first();
  EXPECT_EQ(backup.path(), home + "/Backup");
  EXPECT_EQ(backup.size(), 21 * kMiB);
  pump();
  shot("disk-map-after-linked-move");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// A folder whose name holds a line break reads the same on one line in its cell, in the
// hover line with its size and count, in the header and in the breadcrumbs.
TEST_F(FilesPage, AFolderNamedWithALineBreakReadsOnOneLine) {
  const QString evil = QStringLiteral("/home/u/evil\nfolder");
  const QString shown = QStringLiteral("evil\\nfolder");
  click("diskMap.scan");
  core.diskUsage.finish(DiskUsageScanData(
      folderOf("/home/u",
               {folderOf(evil, {folderOf(evil + "/inner",
                                         {bucketOf(evil + "/inner", 1, quint64(3) << 20, 4)}),
                                bucketOf(evil, 0, quint64(5) << 20, 2)}),
                bucketOf("/home/u", 2, quint64(8) << 20, 3)}),
      {}, {}));
  ASSERT_TRUE(pumpUntil([&] { return find("diskMap.treemap") != nullptr; }));
  pump();
  const DiskNodeData cell =
      FilesScope::shared().diskMapNotifier()->state().currentNode()->children().at(0);
  ASSERT_EQ(cell.path(), evil);
  // The label the map paints in the cell.
  EXPECT_EQ(FilesScope::shared().treemap()->cellLabel(cell), shown);

  // The pointer over the cell, as the map reports it.
  QMetaObject::invokeMethod(treemap(), "hovered", Q_ARG(QString, evil));
  ASSERT_TRUE(pumpUntil([&] { return !text("diskMap.hoverLine").isEmpty(); }));
  EXPECT_EQ(text("diskMap.hoverLine"), shown + " · 8.0 MB · 6 files");
  shot("disk-map-control-name-hover");
  LocalizationScope::shared().setExplicitLanguage(QStringLiteral("de"));
  pump();
  EXPECT_EQ(text("diskMap.hoverLine"), shown + " · 8,0 MB · 6 Dateien");
  LocalizationScope::shared().setExplicitLanguage(QStringLiteral("en"));
  pump();

  clickCell(evil);
  ASSERT_NE(find("diskMap.crumbs"), nullptr);
  QStringList headerTexts;
  for (QQuickItem* child : find("diskMap.headerLine")->childItems())
    headerTexts << child->property("text").toString();
  EXPECT_EQ(headerTexts.value(0), shown);
  EXPECT_EQ(find("diskMap.crumb.0")->property("label").toString(), shown);
  shot("disk-map-control-name-drilled");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

DuplicateGroupData duplicateGroup(const QString& hash, const QStringList& paths, int keeper) {
  QList<DuplicateFileData> files;
  for (int i = 0; i < paths.size(); ++i) {
    files.append(DuplicateFileData(paths[i], 1700000000u + 86400u * i, i == keeper));
  }
  return DuplicateGroupData(hash, quint64(3) << 20, files);
}

TEST_F(FilesPage, DuplicatesOnOneLineEachAndAQuestionBeforeAGroupsLastCopy) {
  click("section-tab-files.tab.duplicates");
  ASSERT_NE(find("duplicates.idle"), nullptr) << zt::test::warningText();
  click("duplicates.find");
  QStringList many;
  for (int i = 0; i < 40; ++i)
    many.append("/home/u/Pictures/2024/IMG_" + QString::number(i) + ".jpg");
  // The core marked no keeper in the second group: every copy of it is ticked.
  const QList<DuplicateGroupData> groups{
      duplicateGroup("a", {"/home/u/Documents/two\nlines.pdf", "/home/u/Downloads/two\nlines.pdf"},
                     0),
      duplicateGroup("b", {"/home/u/Music/song.mp3", "/home/u/Backup/song.mp3"}, -1),
      duplicateGroup("c", many, 0)};
  core.duplicates.finish(DuplicateScanResultData(groups, quint64(43) << 20, 3, {}));
  ASSERT_TRUE(pumpUntil([&] { return find("duplicates.list") != nullptr; }));
  pump();
  QQuickItem* title = find("duplicates.groupTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->property("text").toString(), "two\\nlines.pdf");
  EXPECT_EQ(title->property("lineCount").toInt(), 1);
  const QList<QQuickItem*> paths =
      zt::test::shownNamed(find("duplicates.list"), "duplicates.filePath");
  ASSERT_GE(paths.size(), 4);
  EXPECT_EQ(paths.at(0)->property("text").toString(), "/home/u/Documents/two\\nlines.pdf");
  for (QQuickItem* path : paths) EXPECT_EQ(path->property("lineCount").toInt(), 1);
  EXPECT_EQ(ringsShown(find("duplicates.list")), 0);
  find("duplicates.file")->forceActiveFocus(Qt::TabFocusReason);
  pump();
  EXPECT_EQ(ringsShown(find("duplicates.list")), 1);
  shot("duplicates");

  click("duplicatesTab.deleteAll");
  ASSERT_TRUE(pumpUntil([&] { return find("trashConfirmDialog.consent") != nullptr; }));
  EXPECT_EQ(text("trashConfirmDialog.question"),
            "Move 42 files to the Trash? You can undo this from the Trash.");
  EXPECT_EQ(text("trashConfirmDialog.consentText"),
            "Move every copy of 1 group to the Trash, keeping none");
  EXPECT_FALSE(find("largeFileDeleteDialog.confirm")->isEnabled());
  shot("duplicates-confirm-every-copy");
  click("largeFileDeleteDialog.cancel");
  pump();
  // The dialog takes the language it was opened in: opened again in each.
  zt::test::lookInSmallWindow(
      *page.view, QStringLiteral("files"), QStringLiteral("duplicates-confirm-every-copy"),
      [&] {
        click("duplicatesTab.deleteAll");
        pumpUntil([&] { return find("trashConfirmDialog.consent") != nullptr; });
      },
      [&] {
        click("largeFileDeleteDialog.cancel");
        pumpUntil([&] { return find("trashConfirmDialog.consent") == nullptr; });
      });
  EXPECT_TRUE(core.calls.filter("trash").isEmpty());

  click("duplicatesTab.deleteAll");
  ASSERT_TRUE(pumpUntil([&] { return find("trashConfirmDialog.consentBox") != nullptr; }));
  click("trashConfirmDialog.consentBox");
  EXPECT_TRUE(find("largeFileDeleteDialog.confirm")->isEnabled());
  click("largeFileDeleteDialog.confirm");
  ASSERT_TRUE(pumpUntil([&] { return core.trash.waiting(); }));
  EXPECT_EQ(core.trashed.size(), 42);
  core.trash.finish(cleanResult(0));
  ASSERT_TRUE(pumpUntil([&] { return !duplicates.state().isDeleting; }));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// A search that found nothing but could not read everything never reads as an all-clear: the
// note of what it left out stands in place of "No duplicate files found" or "No large files
// found"; the disk map shows it above what it measured.
TEST_F(FilesPage, ASearchThatLeftFoldersOutShowsTheNoteInPlaceOfTheAllClear) {
  const QString note =
      "2 folders could not be read and are not counted\n"
      "1 folder lies too deep to be searched and is not counted";
  // The disk map shows what it measured, with the same note above it.
  click("diskMap.scan");
  core.diskUsage.finish(DiskUsageScanData(generatedTree(), ScanCoverageData(0, 2, 1), {}));
  ASSERT_TRUE(pumpUntil([&] { return find("diskMap.notes") != nullptr; }));
  EXPECT_EQ(find("diskMap.notes")->property("message").toString(), note);
  shot("disk-map-incomplete");

  click("section-tab-files.tab.duplicates");
  click("duplicates.find");
  core.duplicates.finish(DuplicateScanResultData({}, 0, 0, ScanCoverageData(0, 2, 1)));
  ASSERT_TRUE(pumpUntil([&] { return find("duplicates.incomplete") != nullptr; }));
  EXPECT_EQ(find("duplicates.none"), nullptr);
  EXPECT_EQ(find("duplicates.notes"), nullptr) << "said once, in the middle";
  EXPECT_EQ(find("duplicates.incomplete")->property("title").toString(), note);
  shot("duplicates-incomplete");

  click("section-tab-files.tab.largeFiles");
  click("largeFiles.scan");
  core.largeFiles.finish(LargeFileScanData({}, ScanCoverageData(0, 2, 1)));
  ASSERT_TRUE(pumpUntil([&] { return find("largeFiles.incomplete") != nullptr; }));
  EXPECT_EQ(find("largeFiles.none"), nullptr);
  EXPECT_EQ(find("largeFiles.notes"), nullptr);
  EXPECT_EQ(find("largeFiles.incomplete")->property("title").toString(), note);
  shot("large-files-incomplete");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// Both searches before they run and when they found nothing in folders they could all read.
TEST_F(FilesPage, TheSearchesBeforeTheyRunAndWhenTheyFoundNothing) {
  click("section-tab-files.tab.duplicates");
  ASSERT_NE(find("duplicates.idle"), nullptr) << zt::test::warningText();
  shot("duplicates-idle");
  click("duplicates.find");
  core.duplicates.finish(DuplicateScanResultData({}, 0, 0, ScanCoverageData()));
  ASSERT_TRUE(pumpUntil([&] { return find("duplicates.none") != nullptr; }));
  EXPECT_EQ(find("duplicates.incomplete"), nullptr);
  shot("duplicates-none");

  click("section-tab-files.tab.largeFiles");
  ASSERT_NE(find("largeFiles.idle"), nullptr);
  shot("large-files-idle");
  click("largeFiles.scan");
  core.largeFiles.finish(LargeFileScanData({}, ScanCoverageData()));
  ASSERT_TRUE(pumpUntil([&] { return find("largeFiles.none") != nullptr; }));
  EXPECT_EQ(find("largeFiles.incomplete"), nullptr);
  shot("large-files-none");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(FilesPage, LargeFilesOnOneLineEachWithOneFocusRing) {
  click("section-tab-files.tab.largeFiles");
  ASSERT_NE(find("largeFiles.idle"), nullptr) << zt::test::warningText();
  click("largeFiles.scan");
  core.largeFiles.finish(LargeFileScanData(
      {LargeFileData("two\nlines.mkv", "/home/u/Videos/two\nlines.mkv", quint64(3) << 30, 2,
                     1700000000, 0, false, 1, {}),
       // three names: one more in the folder searched, one outside it
       LargeFileData("disk.img", "/home/u/VMs/disk.img", quint64(9) << 30, 5, 1600000000, 0, true,
                     3, {"/home/u/VMs/snapshots/disk-monday.img"}),
       LargeFileData("backup.tar", "/home/u/backup.tar", quint64(1) << 30, 5, 1690000000, 0, false,
                     1, {})},
      {}));
  ASSERT_TRUE(pumpUntil([&] { return find("largeFiles.list") != nullptr; }));
  pump();
  QQuickItem* list = find("largeFiles.list");
  const QList<QQuickItem*> tags = shownNamed(list, "largeFiles.otherNames");
  ASSERT_EQ(tags.size(), 1);
  EXPECT_EQ(tags.first()->property("text").toString(), "2 OTHER NAMES");
  QQuickItem* linkedRow = tags.first();
  while (linkedRow && linkedRow->objectName() != "largeFiles.row")
    linkedRow = linkedRow->parentItem();
  ASSERT_NE(linkedRow, nullptr);
  EXPECT_EQ(linkedRow->property("accessibleName").toString(),
            "disk.img, 9.0 GB, stale, 2 other names");
  EXPECT_EQ(linkedRow->property("otherNamesHint").toString(),
            "The same file under other names. Moving one name to the Trash frees no space while "
            "another remains.\n/home/u/VMs/snapshots/disk-monday.img\nand 1 outside this folder");
  QStringList names;
  for (QQuickItem* name : zt::test::shownNamed(list, "largeFiles.name")) {
    names.append(name->property("text").toString());
    EXPECT_EQ(name->property("lineCount").toInt(), 1) << names.last().toStdString();
  }
  EXPECT_EQ(names, (QStringList{"disk.img", "two\\nlines.mkv", "backup.tar"}));
  EXPECT_EQ(ringsShown(list), 0);
  find("largeFiles.row")->forceActiveFocus(Qt::TabFocusReason);
  pump();
  EXPECT_EQ(ringsShown(list), 1);
  shot("large-files");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// Moving one name of a file with other names says so before, and the file stays listed,
// under the next of its names, with its size: nothing was freed.
TEST_F(FilesPage, AFileWithOtherNamesKeepsItsRowAfterOneNameIsMoved) {
  click("section-tab-files.tab.largeFiles");
  click("largeFiles.scan");
  core.largeFiles.finish(LargeFileScanData(
      {LargeFileData("film.mkv", "/home/u/Videos/film.mkv", quint64(20) << 20, 2, 1700000000, 0,
                     false, 10, {"/home/u/Backup/film.mkv", "/home/u/Old/film.mkv"}),
       LargeFileData("single.iso", "/home/u/single.iso", quint64(3) << 20, 5, 1700000000, 0, false,
                     1, {})},
      {}));
  ASSERT_TRUE(pumpUntil([&] { return find("largeFiles.list") != nullptr; }));
  struct Case {
    const char* path;
    const char* note;
  } cases[] = {
      {"/home/u/Videos/film.mkv",
       "This file has 9 other names and keeps its data under them: moving this name frees no "
       "space."},
      {"/home/u/single.iso", ""},
  };
  for (const Case& c : cases) {
    FilesScope::shared().prepareLargeFileDelete(c.path);
    EXPECT_EQ(FilesScope::shared().largeFileNote(), c.note) << c.path;
  }
  pump();
  click("largeFileRow.trash");  // the first row: the film
  ASSERT_TRUE(pumpUntil([&] { return find("trashConfirmDialog.note") != nullptr; }));
  EXPECT_TRUE(find("trashConfirmDialog.note")->isVisible());
  EXPECT_EQ(find("largeFileDeleteDialog.confirm")->property("text").toString(), "Move to Trash");
  shot("large-files-confirm-other-names");
  click("largeFileDeleteDialog.cancel");
  pump();
  zt::test::lookInSmallWindow(
      *page.view, QStringLiteral("files"), QStringLiteral("large-files-confirm-other-names"),
      [&] {
        click("largeFileRow.trash");
        pumpUntil([&] { return find("trashConfirmDialog.note") != nullptr; });
      },
      [&] {
        click("largeFileDeleteDialog.cancel");
        pumpUntil([&] { return find("trashConfirmDialog.note") == nullptr; });
      });

  click("largeFileRow.trash");
  ASSERT_TRUE(pumpUntil([&] { return find("trashConfirmDialog.note") != nullptr; }));
  click("largeFileDeleteDialog.confirm");
  ASSERT_TRUE(pumpUntil([&] { return core.trash.waiting(); }));
  EXPECT_EQ(core.trashed, QStringList{"/home/u/Videos/film.mkv"});
  core.trash.finish(cleanResult(1));
  ASSERT_TRUE(pumpUntil([&] { return !largeFiles.state().isDeleting("/home/u/Videos/film.mkv"); }));
  ASSERT_EQ(largeFiles.state().files().size(), 2);
  const LargeFileData& kept = largeFiles.state().files().first();
  EXPECT_EQ(kept.path(), "/home/u/Backup/film.mkv");
  EXPECT_EQ(kept.name(), "film.mkv");
  EXPECT_EQ(kept.size(), quint64(20) << 20);
  EXPECT_EQ(kept.otherNames(), QStringList{"/home/u/Old/film.mkv"});
  pump();
  EXPECT_EQ(text("largeFiles.summary"), "2 files · 23.0 MB");
  pump();
  shot("large-files-after-one-name-moved");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(FilesPage, TheShredderAsksBeforeItDestroys) {
  QTemporaryDir folder;
  const QString a = folder.filePath("a.txt"), b = folder.filePath("b.pdf");
  for (const QString& path : {a, b}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
  }
  click("section-tab-files.tab.shredder");
  ASSERT_NE(find("shredder.empty"), nullptr) << zt::test::warningText();
  shot("shredder-empty");
  ASSERT_TRUE(QFile::link(a, folder.filePath("link.txt")));
  FilesScope::shared().addShredderPaths(a + "\n\n  " + b + "\n" + folder.path() + "\n/missing\n" +
                                        folder.filePath("link.txt") + "\n" + folder.path() +
                                        "//a.txt\n" + a);
  pump();
  EXPECT_EQ(shredder.state().selectedFiles.size(), 2) << "each file once, the link refused";
  EXPECT_EQ(feedback.errors.size(), 1);
  EXPECT_EQ(text("shredder.summary"), "2 files, 4.0 KB, 3 passes");
  shot("shredder-files");

  click("shredder.shred");
  ASSERT_TRUE(pumpUntil([&] { return find("shredConfirmDialog.body") != nullptr; }));
  EXPECT_EQ(text("shredConfirmDialog.body"),
            "You are about to permanently destroy 2 files (4.0 KB).");
  shot("shredder-confirm");
  click("shredConfirmDialog.confirm");
  ASSERT_TRUE(pumpUntil([&] { return find("shredder.running") != nullptr; }));
  EXPECT_EQ(core.calls.last(), "shred " + a + "," + b);
  shot("shredder-running");
  core.shred.finish(ShredResultData(1, 2048 * 3, 1, {"b.pdf: permission denied"}));
  ASSERT_TRUE(pumpUntil([&] { return find("shredder.complete") != nullptr; }));
  EXPECT_NE(find("shredder.errors"), nullptr);
  shot("shredder-complete");
  click("shredder.done");
  EXPECT_EQ(shredder.state().status, ShredderStatus::idle);
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// A volume row for every hostile label the host reports, at 900 × 600: one line in its row,
// escaped ("Line1\nLine2\tTabbed" breaks no row). The host hands labels over as text, so a
// label that is not UTF-8 never reaches the page as bytes.
TEST_F(FilesPage, HostileVolumeLabelsReadOnOneLine) {
  page.view->resize(900, 600);
  click("section-tab-files.tab.diskUtility");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.detail") != nullptr; }))
      << zt::test::warningText();
  QList<zt::test::HostileName> names = zt::test::hostileNames();
  names.prepend(
      {"the odd label", "Line1\nLine2\tTabbed", QStringLiteral("Line1\\nLine2\\tTabbed")});
  const QVariantMap disk = disks.at(0).toMap();
  int n = 0;
  for (const zt::test::HostileName& name : names) {
    const std::optional<QString> label = zt::test::textOf(name);
    if (!label) continue;
    SCOPED_TRACE(name.what);
    QVariantMap hostile = disk;
    QVariantList volumes = disk.value("volumes").toList();
    volumes.prepend(QVariantMap{{"deviceNode", "/dev/sdb1"},
                                {"name", *label},
                                {"mountPoint", "/media/u/stick"},
                                {"isMounted", true},
                                {"format", "exfat"},
                                {"totalSize", qint64(64) << 30},
                                {"usedSize", qint64(1) << 30},
                                {"freeSize", qint64(63) << 30}});
    hostile.insert("volumes", volumes);
    disks = {hostile};
    click("diskUtility.refresh");
    ASSERT_TRUE(pumpUntil(
        [&] { return zt::test::textsShowing(page.view->contentItem(), name.shown) > 0; }));
    pump();
    EXPECT_EQ(zt::test::checkShownName(page.view->contentItem(), name.shown), QString());
    if (n++ == 0) {
      zt::test::pictureInBothThemes(*page.view, "files", "disk-utility-hostile-label-900x600");
    }
  }
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(FilesPage, TheDiskUtilityListsTheHostsVolumes) {
  click("section-tab-files.tab.diskUtility");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.detail") != nullptr; }))
      << zt::test::warningText();
  EXPECT_EQ(text("diskUtility.volumeTitle"), "root");
  EXPECT_EQ(text("diskUtility.percent"), "80.4%");
  EXPECT_EQ(find("diskUtility.unmount"), nullptr);  // the boot volume
  EXPECT_NE(find("diskUtility.toggleSystem"), nullptr);
  shot("disk-utility");
  click("diskUtility.wipeStart");
  ASSERT_TRUE(pumpUntil([&] { return find("wipeLevelDialog.start") != nullptr; }));
  shot("disk-utility-wipe-levels");
  click("wipeLevelDialog.level3");
  click("wipeLevelDialog.start");
  ASSERT_TRUE(pumpUntil([&] { return diskUtility.state().wipe.isDone; }));
  page.view->resize(900, 600);
  pump();
  shot("disk-utility-900");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(FilesPage, TheSpeedTestRunsOnTheSelectedVolumeAndShowsItsFigures) {
  zt::app::testing::LogCapture log;  // the failed runs' lines, apart from Qt's warnings
  QTemporaryDir mounted;
  ASSERT_TRUE(mounted.isValid());
  // The selected volume is mounted on a temporary folder, where the scratch file goes.
  QVariantMap disk = disks.at(0).toMap();
  QVariantList volumes = disk.value("volumes").toList();
  QVariantMap data = volumes.at(1).toMap();
  data.insert("name", "Data");
  data.insert("mountPoint", mounted.path());
  data.insert("isBootVolume", true);
  volumes[1] = data;
  disk.insert("volumes", volumes);
  disks = {disk};

  click("section-tab-files.tab.diskUtility");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.benchStart") != nullptr; }))
      << zt::test::warningText();
  EXPECT_NE(find("diskUtility.wipeStart"), nullptr);
  shot("disk-utility-speed-test-start");
  click("diskUtility.benchStart");
  ASSERT_NE(find("diskUtility.benchRunning"), nullptr);
  EXPECT_EQ(find("diskUtility.benchStart"), nullptr);
  EXPECT_EQ(acquireDiskBench()->state().volumePath, mounted.path());
  // The real measurement runs on: pictured as it is, before it ends.
  zt::test::pictureInBothThemes(*page.view, "files", "disk-utility-speed-test-running");
  ASSERT_TRUE(diskUtility.state().benchmark.isRunning());
  click("diskUtility.benchCancel");
  EXPECT_EQ(diskUtility.state().benchmark, BenchmarkState{});
  ASSERT_NE(find("diskUtility.benchStart"), nullptr);
  EXPECT_EQ(find("diskUtility.benchError"), nullptr);

  click("diskUtility.benchStart");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.benchResult") != nullptr; }));
  EXPECT_EQ(diskUtility.state().benchmark.phase, BenchmarkPhase::complete);
  EXPECT_EQ(find("diskUtility.benchRunning"), nullptr);
  EXPECT_TRUE(QDir(mounted.path())
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                  .isEmpty());
  shot("disk-utility-speed-test-result");
  // Scrolled as a user would, to the card.
  for (const QSize size : {QSize(1280, 820), QSize(900, 600)}) {
    page.view->resize(size);
    pump();
    QQuickItem* panel = find("diskUtility.detail");
    const QQuickItem* card = find("diskUtility.benchmark");
    ASSERT_TRUE(panel && card);
    const qreal overflow = panel->property("contentHeight").toReal() - panel->height();
    panel->setProperty("contentY", std::clamp(card->y() - 8, 0.0, std::max(0.0, overflow)));
    pump();
    shot("disk-utility-speed-test-result-" + QString::number(size.width()));
  }

  click("diskUtility.benchRunAgain");
  EXPECT_EQ(diskUtility.state().benchmark, BenchmarkState{});
  ASSERT_NE(find("diskUtility.benchStart"), nullptr);
  EXPECT_EQ(find("diskUtility.benchResult"), nullptr);

  // The volume's folder gone (a failure is told on the card of the volume it concerns).
  ASSERT_TRUE(QDir(mounted.path()).removeRecursively());
  click("diskUtility.benchStart");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.benchError") != nullptr; }));
  EXPECT_EQ(find("diskUtility.benchError")->property("message").toString(),
            "Failed: Bad state: " + mounted.path());
  EXPECT_EQ(log.lines.filter("benchmark").size(), 2) << log.lines.join('\n').toStdString();
  shot("disk-utility-speed-test-error");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// The page after each volume action, as the host answers it: the details follow the new
// listing with a note of what was done, an ejected disk leaves nothing selected, and a failure
// stays with the volume it concerns. Linux has no free-space wipe: the card says so at once.
TEST_F(FilesPage, TheDiskPageAfterUnmountMountAndEject) {
  zt::app::testing::LogCapture log;  // the failed eject's and speed test's lines
  QTemporaryDir mounted;             // where the volume is mounted, and a speed test would write
  ASSERT_TRUE(mounted.isValid());
  const auto usbVolume = [&](bool isMounted) {
    return QVariantMap{{"deviceNode", "/dev/sdb1"},
                       {"name", "USB"},
                       {"mountPoint", isMounted ? mounted.path() : QString()},
                       {"isMounted", isMounted},
                       {"format", "vfat"},
                       {"ejectable", true},
                       {"canWipeFreeSpace", false},
                       {"totalSize", isMounted ? qint64(16000000000) : qint64(0)},
                       {"usedSize", isMounted ? qint64(4320000000) : qint64(0)},
                       {"freeSize", isMounted ? qint64(11680000000) : qint64(0)}};
  };
  const auto usbDisk = [&](bool isMounted) {
    return QVariantMap{
        {"deviceNode", "/dev/sdb"},    {"name", "SanDisk Ultra"},
        {"size", qint64(16000000000)}, {"protocol", "USB"},
        {"type", "external"},          {"volumes", QVariantList{usbVolume(isMounted)}}};
  };
  const QVariant internal = disks.at(0);
  disks = {usbDisk(true), internal};
  bool busy = true;  // the first eject finds the volume in use
  QStringList asked;
  messenger.setHandler(
      native::kDiskUtilityChannel, [&](const MethodCall& call, const MethodResult& result) {
        asked.append(call.method);
        const auto done = [&](const char* code) {
          result.success(QVariantMap{{"success", true}, {"code", code}, {"arg", "USB"}});
        };
        if (call.method == "listDisks") {
          result.success(disks);
        } else if (call.method == "unmountVolume") {
          disks = {usbDisk(false), internal};
          done("volumeUnmounted");
        } else if (call.method == "mountVolume") {
          disks = {usbDisk(true), internal};
          done("volumeMounted");
        } else if (call.method == "ejectDisk" && busy) {
          busy = false;
          result.success(QVariantMap{{"success", false},
                                     {"code", "failed"},
                                     {"message", "target is busy"},
                                     {"detail", "target is busy"}});
        } else if (call.method == "ejectDisk") {
          disks = {internal};
          done("diskEjected");
        }
      });
  const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
  const auto mountPoint = [&] {
    return diskUtilityView(diskUtility.state(), false, *l).details.at(1).value;
  };

  click("section-tab-files.tab.diskUtility");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.volumeTitle") != nullptr; }))
      << zt::test::warningText();
  EXPECT_EQ(text("diskUtility.volumeTitle"), "USB");
  ASSERT_NE(find("diskUtility.wipeUnavailable"), nullptr);
  EXPECT_EQ(text("diskUtility.wipeUnavailable"), "Not available on this platform");
  EXPECT_EQ(find("diskUtility.wipeStart"), nullptr) << "no levels are offered";
  shot("disk-utility-wipe-unavailable");

  click("diskUtility.unmount");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.notice") != nullptr; }));
  EXPECT_EQ(find("diskUtility.notice")->property("message").toString(),
            "\u2068USB\u2069 unmounted and safe to remove");
  EXPECT_EQ(mountPoint(), "Not mounted");
  EXPECT_EQ(find("diskUtility.unmount"), nullptr);
  EXPECT_NE(find("diskUtility.mount"), nullptr);
  EXPECT_EQ(find("diskUtility.percent"), nullptr);
  EXPECT_EQ(find("diskUtility.benchmark"), nullptr);
  shot("disk-utility-after-unmount");

  click("diskUtility.mount");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.unmount") != nullptr; }));
  EXPECT_EQ(find("diskUtility.notice")->property("message").toString(), "\u2068USB\u2069 mounted");
  EXPECT_EQ(mountPoint(), mounted.path());
  EXPECT_EQ(text("diskUtility.percent"), "27.0%");
  shot("disk-utility-after-mount");

  // A volume without room for the speed test's file is never written to, and the reason is
  // scrolled into view in the smallest window.
  const std::shared_ptr<tools::DiskBenchNotifier> bench = acquireDiskBench();
  bench->setFreeSpaceReader([](const QString&) { return std::optional<qint64>(40 << 20); });
  const QSize size = page.view->size();
  page.view->resize(900, 600);
  pump();
  click("diskUtility.benchStart");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.benchError") != nullptr; }));
  pump();
  QQuickItem* detail = find("diskUtility.detail");
  const QRectF reason = find("diskUtility.benchError")->mapRectToItem(detail, {0, 0, 1, 1});
  EXPECT_GE(reason.top(), 0);
  EXPECT_LE(reason.top() + find("diskUtility.benchError")->height(), detail->height());
  page.view->resize(size);
  pump();
  EXPECT_EQ(find("diskUtility.benchError")->property("message").toString(),
            "Not enough free space on " + mounted.path() +
                ": the test file needs 48.0 MB, and 40.0 MB is free.");
  EXPECT_TRUE(QDir(mounted.path()).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
  shot("disk-utility-speed-test-no-space");
  bench->setFreeSpaceReader(tools::benchFreeSpace);

  click("diskUtility.eject");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.error") != nullptr; }));
  EXPECT_EQ(find("diskUtility.notice"), nullptr);
  EXPECT_EQ(text("diskUtility.volumeTitle"), "USB");
  shot("disk-utility-eject-failed");
  // Another volume chosen: the eject's failure is not its own.
  diskUtility.selectVolume(diskUtility.state().disks.at(1).volumes.at(1));
  pump();
  EXPECT_EQ(text("diskUtility.volumeTitle"), "root");
  EXPECT_EQ(find("diskUtility.error"), nullptr);

  diskUtility.selectVolume(diskUtility.state().disks.at(0).volumes.at(0));
  pump();
  click("diskUtility.eject");
  ASSERT_TRUE(pumpUntil([&] { return find("diskUtility.looseNotice") != nullptr; }));
  EXPECT_EQ(find("diskUtility.looseNotice")->property("message").toString(),
            "\u2068USB\u2069 ejected");
  EXPECT_EQ(find("diskUtility.detail"), nullptr) << "nothing takes the ejected volume's place";
  EXPECT_NE(find("diskUtility.selectHint"), nullptr);
  EXPECT_EQ(find("diskUtility.error"), nullptr);
  EXPECT_EQ(asked.filter("ejectDisk").size(), 2);
  EXPECT_EQ(log.lines.filter("eject /dev/sdb1: failed").size(), 1);
  shot("disk-utility-after-eject");
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(FilesPage, EveryTabLabelOpensItsOwnView) {
  zt::test::expectEveryTabShowsItsView(*page.view, zt::test::pageTabsOf(QStringLiteral("files")));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::files
