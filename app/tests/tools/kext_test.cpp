// The kernel extension viewer: kmutil and kextstat listings on macOS, /proc/modules on
// Linux, the filters and the failure of a listing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/kernel_extension.h"
#include "features/tools/presenters/kext_presenter.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

const char kKextstat[] =
    "Index Refs Address            Size       Wired      Name (Version) UUID <Linked Against>\n"
    "  1  142 0xffffff7f80a00000 0x12000    0x12000    com.apple.driver.AppleACPIPlatform (6.1) "
    "ABC <12 11>\n"
    "  2    0 0xffffff7f80b00000 0x5000     0x5000     com.vendor.driver.Audio (2.4.1) DEF <4>\n"
    "  3    0 0xffffff7f80c00000 zzz        0x5000     com.broken.Line (1.0)\n";

TEST(KextListing, ReadsExtensionLinesAndGuessesTheBundlePath) {
  const auto noFolders = [](const QString&) { return false; };
  const std::optional<KextEntry> apple = parseKextLine(
      QStringLiteral(
          "1 142 0xffffff7f80a00000 0x12000 0x12000 com.apple.driver.AppleACPIPlatform (6.1)"),
      noFolders);
  ASSERT_TRUE(apple.has_value());
  EXPECT_EQ(apple->name, QStringLiteral("AppleACPIPlatform"));
  EXPECT_EQ(apple->vendor, QStringLiteral("Apple Inc."));
  EXPECT_TRUE(apple->isSystem);
  EXPECT_EQ(apple->sizeBytes, 0x12000);
  EXPECT_EQ(apple->version, QStringLiteral("6.1"));
  EXPECT_EQ(apple->path, QStringLiteral("/System/Library/Extensions/AppleACPIPlatform.kext"));
  const std::optional<KextEntry> vendor = parseKextLine(
      QStringLiteral("2 0 0xffffff7f80b00000 0x5000 0x5000 com.vendor.driver.Audio (2.4.1)"),
      [](const QString& path) { return path.startsWith(QStringLiteral("/Library/")); });
  ASSERT_TRUE(vendor.has_value());
  EXPECT_EQ(vendor->path, QStringLiteral("/Library/Extensions/Audio.kext"));
  EXPECT_FALSE(vendor->vendor.has_value());
  EXPECT_FALSE(
      parseKextLine(QStringLiteral("3 0 0xffff zzz 0x5000 com.broken.Line (1.0)"), noFolders)
          .has_value());
}

TEST(KextListing, ProcModulesTellKernelModulesFromOutsideOnes) {
  const QList<KextEntry> modules = sortedKexts(parseProcModules(
      QStringLiteral("nvidia 56918016 115 nvidia_modeset, Live 0x0000000000000000 (POE)\n"
                     "ext4 1028096 1 - Live 0x0000000000000000\n"
                     "vboxdrv 634880 2 vboxnetadp,vboxnetflt, Live 0x0000000000000000 (OE)\n"
                     "Bluetooth 2 0 - Live 0x0\n")));
  ASSERT_EQ(modules.size(), 4);
  EXPECT_EQ(modules.at(0).name, QStringLiteral("Bluetooth"));
  EXPECT_EQ(modules.at(1).name, QStringLiteral("ext4"));
  EXPECT_TRUE(modules.at(1).isSystem);
  EXPECT_EQ(modules.at(1).sizeBytes, 1028096);
  EXPECT_EQ(modules.at(1).path, QStringLiteral("/sys/module/ext4"));
  EXPECT_FALSE(modules.at(2).isSystem);  // nvidia
  EXPECT_FALSE(modules.at(3).isSystem);  // vboxdrv
  EXPECT_EQ(filteredKexts(modules, KextFilterMode::thirdParty, QString()).size(), 2);
  EXPECT_EQ(filteredKexts(modules, KextFilterMode::all, QStringLiteral("EXT")), QList<int>{1});
  EXPECT_TRUE(filteredKexts(modules, KextFilterMode::thirdParty, QStringLiteral("ext4")).isEmpty());
}

class Kext : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    runner = std::make_shared<testing::RecordedRunner>();
    services.runner = runner;
    services.desktop = std::make_shared<testing::RecordingDesktop>();
  }
  std::shared_ptr<testing::RecordedRunner> runner;
  ToolsServices services;
};

TEST_F(Kext, MacOsFallsBackToKextstatAndSkipsItsHeader) {
  services.platform = TarvoPlatform::macOS;
  ProgramOutcome missing;
  ProgramOutcome listed;
  listed.started = true;
  listed.exitCode = 0;
  listed.output = QString::fromLatin1(kKextstat);
  runner->outcomes.insert(QStringLiteral("kmutil"), missing);
  runner->outcomes.insert(QStringLiteral("kextstat"), listed);
  KextPresenter presenter(services);
  presenter.scan();
  zt::test::pump(2);
  EXPECT_EQ(runner->calls, (QStringList{QStringLiteral("kmutil|showloaded|--list-only|--no-header"),
                                        QStringLiteral("kextstat")}));
  const KextToolView view = presenter.view();
  ASSERT_EQ(view.rows.size(), 2);
  EXPECT_EQ(view.rows.at(0).name, QStringLiteral("AppleACPIPlatform"));
  EXPECT_EQ(view.chips.at(1).label, QStringLiteral("System 1"));
  EXPECT_EQ(view.chips.at(2).label, QStringLiteral("Third-Party 1"));
  EXPECT_EQ(view.searchHint, QStringLiteral("Search extensions..."));
  presenter.setFilter(2);
  presenter.setSearchQuery(QStringLiteral("nothing"));
  EXPECT_EQ(presenter.view().emptyText, QStringLiteral("No matching entries found"));

  ProgramOutcome refused;
  refused.started = true;
  refused.exitCode = 1;
  refused.errorOutput = QStringLiteral("  not permitted \n");
  runner->outcomes.insert(QStringLiteral("kextstat"), refused);
  presenter.scan();
  zt::test::pump(2);
  EXPECT_EQ(presenter.view().body, QStringLiteral("error"));
  EXPECT_EQ(presenter.view().errorText, QStringLiteral("Failed to scan extensions: not permitted"));
}

// The toolbar speaks of the kernel tool's own entries: its "all" chip is not the jobs
// tool's (French counts jobs as "Toutes", modules as "Tous"), and its rescan text is its own.
TEST(KextView, TheToolbarSpeaksOfItsOwnEntries) {
  KextState state;
  state.entries = {{QStringLiteral("ext4"), {}, {}, {}, 1536, {}, true},
                   {QStringLiteral("vboxdrv"), {}, {}, {}, 2048, {}, false}};
  const auto french = lookupAppLocalizations(QStringLiteral("fr"));
  const KextToolView view = kextToolView(state, TarvoPlatform::linux, *french);
  ASSERT_EQ(view.chips.size(), 3);
  EXPECT_EQ(view.chips.at(0).label, QStringLiteral("Tous 2"));
  EXPECT_EQ(view.rescanTip, french->toolKext_refresh());
}

TEST_F(Kext, LinuxReadsTheModuleList) {
  services.platform = TarvoPlatform::linux;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("modules"));
  // Without the kernel's list the tool says so, rather than reporting a failure.
  KextPresenter missing(services, path);
  missing.scan();
  zt::test::pump(2);
  EXPECT_EQ(missing.view().body, QStringLiteral("empty"));
  EXPECT_EQ(missing.view().emptyText, QStringLiteral("Kernel modules cannot be listed here"));
  EXPECT_TRUE(missing.view().errorText.isEmpty());
  // A list that is there but cannot be read is a failure.
  ASSERT_TRUE(QDir().mkpath(path));
  missing.scan();
  zt::test::pump(2);
  EXPECT_EQ(missing.view().body, QStringLiteral("error"));
  EXPECT_TRUE(missing.view().errorText.startsWith(QStringLiteral("Failed to scan modules: ")));
  ASSERT_TRUE(QDir(path).removeRecursively());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("ext4 1028096 1 - Live 0x0\n");
  file.close();
  KextPresenter presenter(services, path);
  presenter.scan();
  zt::test::pump(2);
  ASSERT_EQ(presenter.view().rows.size(), 1);
  EXPECT_EQ(presenter.view().rows.at(0).size, QStringLiteral("1004.0 KB"));
  EXPECT_EQ(presenter.view().scanning, QStringLiteral("Scanning kernel modules..."));
  EXPECT_TRUE(runner->calls.isEmpty());
  ASSERT_TRUE(QFile::remove(path));
  presenter.scan();
  zt::test::pump(2);
  EXPECT_TRUE(presenter.view().rows.isEmpty());
  EXPECT_EQ(presenter.view().emptyText, QStringLiteral("Kernel modules cannot be listed here"));
}

}  // namespace
}  // namespace zt::app::tools
