#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include "cleaner_maintenance/fakes.h"
#include "core/preferences/preference_store.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/cleaner/services/cache_file_system.h"
#include "features/cleaner/services/cleanable_sizes.h"
#include "features/cleaner/state/maintenance_tab_model.h"
#include "l10n/catalogue_fixture.h"

namespace zt::app::cleaner {
namespace {

using namespace std::chrono_literals;
using app::testing::catalogue;
using enum MaintenanceActionType;
using testing::FakeAlarmClock;
using testing::FakeMaintenanceChannel;
using testing::settle;

QStringList titles(const MaintenanceTabView& view) {
  QStringList out;
  for (const auto& card : view.cards) out << card.title;
  return out;
}

class MaintenanceTab : public ::testing::Test {
 protected:
  // A measurement still running on a worker reads this fixture: it ends before the fixture.
  ~MaintenanceTab() override { QThreadPool::globalInstance()->waitForDone(); }

  ViewContext context() const {
    return ViewContext{*en, QLocale(QLocale::English), QStringLiteral("macos"), clock.now(),
                       std::nullopt};
  }
  std::unique_ptr<MaintenanceTabModel> tab(TarvoPlatform platform) {
    return std::make_unique<MaintenanceTabModel>(notifier, sizes, clock, platform,
                                                 [this] { return context(); });
  }

  std::unique_ptr<AppLocalizations> en = catalogue("en");
  FakeMaintenanceChannel channel;
  FakeAlarmClock clock;
  MemoryPreferenceStore store;
  MaintenanceNotifier notifier{{channel, clock, store, {}, {}}};
  CleanableSizes measured;
  int measurements = 0;
  CleanableSizesNotifier sizes{[this] {
    ++measurements;
    return measured;
  }};
};

TEST_F(MaintenanceTab, EachPlatformOffersItsActionsInCatalogueOrder) {
  const MaintenanceTabView mac = tab(TarvoPlatform::macOS)->view();
  ASSERT_EQ(mac.cards.size(), 10);
  EXPECT_EQ(mac.cards.first().title, QStringLiteral("Flush DNS Cache"));
  EXPECT_EQ(mac.cards.last().title, QStringLiteral("Rebuild Mail Index"));
  EXPECT_EQ(mac.summary,
            QStringLiteral("10 actions · moderate ones change how something behaves until it "
                           "rebuilds"));
  // Linux without measured sizes: the package actions are not offered.
  EXPECT_EQ(titles(tab(TarvoPlatform::linux)->view()),
            (QStringList{"Flush DNS Cache", "Clear Font Cache", "Flush ARP Cache",
                         "Clear Clipboard", "Empty Trash", "Clear Temp Files", "Clean Journal Logs",
                         "Drop Page Cache", "TRIM SSD"}));
  // Linux rebuilds the font cache for the user: no sudo badge there.
  EXPECT_TRUE(mac.cards[3].sudo);
  EXPECT_FALSE(tab(TarvoPlatform::linux)->view().cards[1].sudo);
  EXPECT_TRUE(tab(TarvoPlatform::linux)->view().cards[0].sudo);
  for (TarvoPlatform platform :
       {TarvoPlatform::macOS, TarvoPlatform::windows, TarvoPlatform::linux}) {
    EXPECT_FALSE(maintenanceAvailableOn(flushStandbyMemory, platform));
  }
}

// Each Run button is named by its action for a screen reader, not all alike "Run".
TEST_F(MaintenanceTab, EveryRunButtonIsNamedByItsAction) {
  const MaintenanceTabView view = tab(TarvoPlatform::linux)->view();
  QSet<QString> names;
  for (const MaintenanceCardView& card : view.cards) {
    EXPECT_EQ(card.runName, QStringLiteral("Run: ") + card.title);
    names << card.runName;
  }
  EXPECT_EQ(names.size(), view.cards.size());
}

TEST_F(MaintenanceTab, MeasuredSizesOfferThePackageActionsWithWhatTheyFree) {
  measured = {{cleanPackageCache, 52428800}, {removeOldSnaps, 0}};
  auto model = tab(TarvoPlatform::linux);
  model->setShown(true);
  ASSERT_TRUE(testing::waitUntil([&] { return !sizes.sizes().isEmpty(); }));
  const MaintenanceTabView view = model->view();
  ASSERT_EQ(view.cards.size(), 11);
  EXPECT_EQ(view.cards[9].title, QStringLiteral("Clean package cache"));
  EXPECT_EQ(view.cards[9].toFree, QStringLiteral("50.0 MB to free"));
  EXPECT_EQ(view.cards[10].title, QStringLiteral("Remove old snap revisions"));
  EXPECT_EQ(view.cards[10].toFree, QString());
  // Hidden: forgotten; shown again: measured afresh.
  model->setShown(false);
  EXPECT_TRUE(sizes.sizes().isEmpty());
  model->setShown(true);
  ASSERT_TRUE(testing::waitUntil([&] { return measurements == 2; }));
}

TEST_F(MaintenanceTab, RunAsksFirstForModerateAdministratorAndTempFileActions) {
  auto model = tab(TarvoPlatform::linux);
  model->setShown(true);
  struct Case {
    MaintenanceActionType action;
    bool asks;
  } cases[] = {{flushDns, true},
               {clearClipboard, false},
               {emptyTrash, true},
               {clearTempFiles, true},
               {dropCaches, true}};
  for (const Case& c : cases) {
    channel.calls.clear();
    EXPECT_EQ(model->press(static_cast<int>(c.action)), c.asks)
        << maintenanceWireId(c.action).toStdString();
    EXPECT_EQ(channel.calls.isEmpty(), c.asks);
  }
  model->press(static_cast<int>(flushDns));
  const MaintenanceConfirmView confirm = model->confirmation();
  EXPECT_EQ(confirm.title, QStringLiteral("Flush DNS Cache"));
  EXPECT_FALSE(confirm.moderate);
  EXPECT_TRUE(confirm.showRequires);
  EXPECT_EQ(confirm.requiresValue, QStringLiteral("Administrator privileges"));
  EXPECT_EQ(confirm.okLabel, QStringLiteral("Run Action"));
  model->setShown(false);  // the tab went away before the answer
  model->confirm();
  EXPECT_TRUE(channel.calls.isEmpty());
  model->setShown(true);
  model->press(static_cast<int>(emptyTrash));
  EXPECT_TRUE(model->confirmation().moderate);
  model->confirm();
  EXPECT_EQ(channel.calls, QStringList{"empty_trash"});
}

TEST_F(MaintenanceTab, AnActionTheHostCannotRunAnswersBeforeTheConfirmation) {
  channel.refusals = {
      {"flush_dns",
       QVariantMap{{"success", false},
                   {"code", "noDnsCache"},
                   {"message", "No DNS cache runs on this system: nothing to flush"}}}};
  auto model = tab(TarvoPlatform::linux);
  model->setShown(true);
  ASSERT_TRUE(testing::waitUntil([&] { return channel.checks == 1; }));
  settle();
  EXPECT_FALSE(model->press(static_cast<int>(flushDns))) << "no confirmation";
  EXPECT_TRUE(channel.calls.isEmpty()) << "nothing runs, no administrator prompt";
  for (const auto& card : model->view().cards) {
    if (card.key != QStringLiteral("cleaner.maintenance.flush_dns")) continue;
    EXPECT_EQ(card.statusText,
              QStringLiteral("No DNS cache runs on this system: nothing to flush"));
    EXPECT_EQ(card.statusTone, static_cast<int>(MaintenanceTone::critical));
  }
  EXPECT_TRUE(model->press(static_cast<int>(emptyTrash))) << "others still ask first";
}

TEST_F(MaintenanceTab, TheCardStatusLineFollowsTheRun) {
  auto model = tab(TarvoPlatform::linux);
  auto card = [&] {
    for (const auto& c : model->view().cards) {
      if (c.key == QStringLiteral("cleaner.maintenance.clear_clipboard")) return c;
    }
    return MaintenanceCardView{};
  };
  EXPECT_EQ(card().statusText, QStringLiteral("Never run"));
  model->press(static_cast<int>(clearClipboard));
  EXPECT_TRUE(card().running);
  EXPECT_EQ(card().statusText, QStringLiteral("Running..."));
  channel.reply("clear_clipboard", {{"success", true}, {"code", "bogus"}, {"message", "  "}});
  settle();
  EXPECT_EQ(card().statusText, QStringLiteral("Done"));  // no reply text: the status word
  EXPECT_EQ(card().statusTone, static_cast<int>(MaintenanceTone::positive));
  clock.advance(3s + 5min);
  EXPECT_EQ(card().statusText, QStringLiteral("Last: 5m ago"));
  model->press(static_cast<int>(clearClipboard));
  channel.reply("clear_clipboard", {{"success", false}, {"code", "failed"}});
  settle();
  EXPECT_EQ(card().statusText, QStringLiteral("Error"));
  EXPECT_EQ(card().statusTone, static_cast<int>(MaintenanceTone::critical));
}

TEST(MaintenanceGrid, ColumnsFollowTheWidth) {
  for (auto [width, columns] :
       {std::pair{1200.0, 3}, {801.0, 3}, {800.0, 2}, {501.0, 2}, {500.0, 1}, {320.0, 1}}) {
    EXPECT_EQ(maintenanceColumns(width), columns) << width;
  }
}

void write(const QString& path, qint64 bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(bytes, 'x'));
}

TEST(CleanableSizes, PackageCachesAndOldSnapRevisionsWithoutFollowingLinks) {
  QTemporaryDir root;
  QTemporaryDir outside;
  write(outside.filePath("huge.bin"), 4096);
  write(root.filePath("var/cache/apt/archives/a.deb"), 1000);
  write(root.filePath("var/cache/apt/archives/partial/b.deb"), 24);
  ASSERT_TRUE(QFile::link(outside.filePath("huge.bin"),
                          root.filePath("var/cache/apt/archives/linked.deb")));
  ASSERT_TRUE(
      QFile::link(root.filePath("var/cache/apt"), root.filePath("var/cache/apt/archives/cycle")));
  write(root.filePath("var/lib/snapd/snaps/core22_1122.snap"), 300);
  write(root.filePath("var/lib/snapd/snaps/core22_1380.snap"), 500);
  write(root.filePath("var/lib/snapd/snaps/firefox_4090.snap"), 70);
  QDir().mkpath(root.filePath("snap/core22"));
  QDir().mkpath(root.filePath("snap/firefox"));
  ASSERT_TRUE(QFile::link(QStringLiteral("1380"), root.filePath("snap/core22/current")));
  ASSERT_TRUE(QFile::link(QStringLiteral("4090"), root.filePath("snap/firefox/current")));
  const CleanableSizes sizes = measureLinuxCleanable(LocalCacheFileSystem(), root.path());
  EXPECT_EQ(sizes.value(cleanPackageCache), 1024);
  EXPECT_EQ(sizes.value(removeOldSnaps), 300);

  QTemporaryDir bare;
  EXPECT_TRUE(measureLinuxCleanable(LocalCacheFileSystem(), bare.path()).isEmpty());
}

}  // namespace
}  // namespace zt::app::cleaner
