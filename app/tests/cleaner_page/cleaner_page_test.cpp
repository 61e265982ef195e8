// Opens the cleaner page inside the application's shell with a fake core, scans, selects,
// cleans and takes pictures of every junk view in dark and light (build/artifacts/cleaner);
// fails on any QML warning.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

#include "cleaner_flow/fakes.h"
#include "core/preferences/preference_store.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "features/cleaner/presenters/cleaner_scope.h"
#include "support/shell_view_test.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"

Q_IMPORT_QML_PLUGIN(AppPlugin)
Q_IMPORT_QML_PLUGIN(ZmKitPlugin)

namespace zt::app::cleaner {
namespace {

using namespace testing;

using zt::test::pump;
using zt::test::pumpUntil;

// A core whose answer to one category's scan and to one clean batch waits until released,
// so the scanning and cleaning views can be pictured mid-way.
class GatedCore : public FakeJunkCore {
 public:
  QString holdScanOf;
  int holdCleanCall = -1;

  QFuture<ScanResultData> scanJunkFilesReporting(JunkScanReportingRequest request) override {
    const QString key = request.categories.value(0);
    if (request.onProgress) {
      request.onProgress(JunkScanProgressData(
          1200, home + QStringLiteral("/.cache/") + key + QStringLiteral("/index"), std::nullopt));
    }
    QFuture<ScanResultData> answer = FakeJunkCore::scanJunkFilesReporting(std::move(request));
    if (key != holdScanOf) return answer;
    heldScan = answer;
    scanGate = std::make_unique<QPromise<ScanResultData>>();
    scanGate->start();
    return scanGate->future();
  }

  QFuture<CleanResultData> cleanJunkFiles(CleanRequest request) override {
    const int call = static_cast<int>(cleanBatches.size());
    if (call != holdCleanCall) return FakeJunkCore::cleanJunkFiles(std::move(request));
    if (request.onProgress && !request.paths.isEmpty()) {
      request.onProgress(
          CleanProgressData(sizes.value(request.paths[0]), 1, request.paths[0], std::nullopt));
    }
    request.onProgress = {};
    heldClean = FakeJunkCore::cleanJunkFiles(std::move(request));
    cleanGate = std::make_unique<QPromise<CleanResultData>>();
    cleanGate->start();
    return cleanGate->future();
  }

  bool scanHeld() const { return scanGate != nullptr; }
  bool cleanHeld() const { return cleanGate != nullptr; }
  void releaseScan() { release(scanGate, heldScan); }
  void releaseClean() { release(cleanGate, heldClean); }

  QString home;

 private:
  template <typename T>
  static void release(std::unique_ptr<QPromise<T>>& gate, const QFuture<T>& held) {
    auto promise = std::move(gate);
    promise->addResult(held.result());
    promise->finish();
  }

  QFuture<ScanResultData> heldScan;
  QFuture<CleanResultData> heldClean;
  std::unique_ptr<QPromise<ScanResultData>> scanGate;
  std::unique_ptr<QPromise<CleanResultData>> cleanGate;
};

class CleanerPage : public zt::test::ShellViewTest {
 protected:
  static void TearDownTestSuite() {
    CleanerScope::setShared(nullptr);
    ShellViewTest::TearDownTestSuite();
  }

  void SetUp() override {
    ShellViewTest::SetUp();
    core = new GatedCore;
    core->home = QStringLiteral("/home/ada");
    preferences = new MemoryPreferences;
    feedback = new RecordingFeedback;
    activity = std::make_unique<records::ActivityNotifier>(store);
    mission = std::make_unique<records::MissionRecordNotifier>(std::nullopt, activity.get());
    CleanerServices services;
    services.core.reset(core);
    services.preferences.reset(preferences);
    services.feedback.reset(feedback);
    services.writeDeleteToTrash = [this](bool toTrash) { preferences->trash = toTrash; };
    services.pathExists = [](const QString&) { return false; };
    services.activity = activity.get();
    services.missionRecord = mission.get();
    services.openTrash = [this](const std::optional<QString>& home) {
      trashOpenedFor << home.value_or(QString());
    };
    services.home = [] { return std::optional<QString>(QStringLiteral("/home/ada")); };
    CleanerScope::setShared(std::make_unique<CleanerScope>(std::move(services)));
    openShell(QStringLiteral("/cleaner"), QSize(1440, 900));
  }

  void picture(const QString& name) { ShellViewTest::picture(QStringLiteral("cleaner"), name); }

  void offerJunk() {
    core->scans[QStringLiteral("logs")] = {
        categoryRecord(QStringLiteral("logs"),
                       {entry(QStringLiteral("/home/ada/.local/state/app/old.log"), 40960),
                        entry(QStringLiteral("/home/ada/.local/state/app/older.log"), 8192)})};
    QList<JunkFileEntry> caches;
    for (int i = 0; i < 40; ++i) {
      caches << entry(QStringLiteral("/home/ada/.cache/thumbnails/%1.png").arg(i), 262144);
    }
    core->scans[QStringLiteral("userCache")] = {
        categoryRecord(QStringLiteral("userCache"), caches)};
    core->scans[QStringLiteral("downloads")] = {categoryRecord(
        QStringLiteral("downloads"), {entry(QStringLiteral("/home/ada/Downloads/setup.iso"),
                                            734003200, 0, QStringLiteral("installer"))})};
    for (const auto& [key, records] : core->scans) {
      for (const auto& record : records) {
        for (const auto& file : record.files())
          core->sizes[file.path()] = static_cast<qint64>(file.size());
      }
    }
  }

  CleanerScope& scope() { return CleanerScope::shared(); }

  GatedCore* core = nullptr;
  MemoryPreferences* preferences = nullptr;
  RecordingFeedback* feedback = nullptr;
  MemoryPreferenceStore store;
  std::unique_ptr<records::ActivityNotifier> activity;
  std::unique_ptr<records::MissionRecordNotifier> mission;
  QStringList trashOpenedFor;
};

TEST_F(CleanerPage, ScanSelectAndCleanThroughThePageWithPicturesOfEveryView) {
  ASSERT_NE(find(QStringLiteral("page-cleaner")), nullptr) << zt::test::warningText();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.idle")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.stopScan")), nullptr);  // nothing runs on opening
  EXPECT_NE(find(QStringLiteral("section-tab-cleaner.tab.junk")), nullptr);
  EXPECT_EQ(find(QStringLiteral("section-tab-cleaner.tab.browsers")), nullptr);
  picture(QStringLiteral("idle"));

  offerJunk();
  core->holdScanOf = QStringLiteral("userCache");
  click(QStringLiteral("cleaner.junk.scanButton"));
  ASSERT_TRUE(pumpUntil([&] { return core->scanHeld(); }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.scanning")), nullptr);
  EXPECT_NE(find(QStringLiteral("cleaner.stopScan")), nullptr);
  picture(QStringLiteral("scanning"));
  core->releaseScan();
  ASSERT_TRUE(pumpUntil([&] { return !scope().scanNotifier()->scanning(); }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.results")), nullptr);
  ASSERT_NE(find(QStringLiteral("cleaner.junk.actionBar")), nullptr);
  // The largest category opens: the downloads, with their filter bar.
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("cleaner.junk.downloadFilterBar")) != nullptr; }));
  EXPECT_NE(find(QStringLiteral("cleaner.junk.fileRow")), nullptr);
  picture(QStringLiteral("results"));

  click(QStringLiteral("cleaner.junk.deselectAll"));
  EXPECT_EQ(scope().resultsNotifier()->selectedFileCount(), 0);
  click(QStringLiteral("cleaner.junk.selectAll"));
  EXPECT_EQ(scope().resultsNotifier()->selectedFileCount(), 43);

  // The user unticks move-to-Trash; the dialog and the clean follow that choice.
  QQuickItem* trash = find(QStringLiteral("cleaner.junk.trashCheckbox"));
  ASSERT_NE(trash, nullptr);
  QMetaObject::invokeMethod(trash, "flipped");
  pump();
  EXPECT_FALSE(trash->property("checked").toBool());
  EXPECT_FALSE(preferences->trash);

  click(QStringLiteral("cleaner.junk.clean"));
  QQuickItem* body = find(QStringLiteral("cleaner.junk.confirm.body"));
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->property("text").toString().startsWith(
      QStringLiteral("Tarvo deletes 43 files for good.")));
  picture(QStringLiteral("confirmation"));

  core->holdCleanCall = 1;
  click(QStringLiteral("cleaner.junk.confirm.ok"));
  ASSERT_TRUE(pumpUntil([&] { return core->cleanHeld(); }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.cleaning")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.junk.actionBar")), nullptr);
  picture(QStringLiteral("cleaning"));
  core->releaseClean();
  ASSERT_TRUE(
      pumpUntil([&] { return scope().cleanNotifier()->state().status == CleanStatus::complete; }));
  pump();
  // Logs, then the caches in 32 and 8, then the download: all deleted for good as confirmed.
  EXPECT_EQ(core->cleanTrashFlags, (QList<bool>{false, false, false, false}));
  ASSERT_NE(find(QStringLiteral("cleaner.junk.summary")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.junk.openTrash")), nullptr);  // nothing went to the Trash
  picture(QStringLiteral("summary"));

  click(QStringLiteral("cleaner.junk.summary.done"));
  EXPECT_EQ(scope().cleanNotifier()->state().status, CleanStatus::idle);
  EXPECT_EQ(feedback->activities.size(), 1);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(CleanerPage, AStoppedCleanWithoutResultsShowsTheSummaryCardAndOpensTheTrash) {
  offerJunk();
  core->scans.erase(QStringLiteral("userCache"));
  core->scans.erase(QStringLiteral("downloads"));
  scope().runScan();
  ASSERT_TRUE(pumpUntil([&] { return scope().resultsNotifier()->hasResults(); }));
  ASSERT_TRUE(pumpUntil([&] { return !scope().scanNotifier()->scanning(); }));
  core->holdCleanCall = 0;
  ASSERT_TRUE(scope().prepareClean());
  preferences->trash = false;  // changed after the dialog opened: the confirmed choice holds
  scope().confirmClean();
  ASSERT_TRUE(pumpUntil([&] { return core->cleanHeld(); }));
  click(QStringLiteral("cleaner.junk.stopCleaning"));
  QQuickItem* stop = find(QStringLiteral("cleaner.junk.stopCleaning"));
  ASSERT_NE(stop, nullptr);
  EXPECT_FALSE(stop->isEnabled());
  EXPECT_EQ(stop->property("text").toString(), QStringLiteral("Stopping..."));
  core->scans.erase(QStringLiteral("logs"));  // the rescan finds nothing left
  core->releaseClean();
  ASSERT_TRUE(
      pumpUntil([&] { return scope().cleanNotifier()->state().status == CleanStatus::cancelled; }));
  EXPECT_EQ(core->cleanTrashFlags, QList<bool>{true});
  ASSERT_TRUE(pumpUntil([&] { return !scope().resultsNotifier()->hasResults(); }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.summaryCard")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.junk.actionBar")), nullptr);
  picture(QStringLiteral("summary-card"));

  scope().openTrash();
  EXPECT_EQ(trashOpenedFor, QStringList{QStringLiteral("/home/ada")});
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(CleanerPage, TheHeaderPicksTheDepthAndStopsARunningScanOnce) {
  offerJunk();
  QQuickItem* selector = find(QStringLiteral("cleaner.presetSelector"));
  ASSERT_NE(selector, nullptr);
  QMetaObject::invokeMethod(
      selector, "chosen", Q_ARG(QVariant, QVariant(2)));  // deep, before any result: nothing starts
  pump();
  EXPECT_EQ(scope().scanNotifier()->state().preset, ScanPreset::deep);
  EXPECT_EQ(scope().scanNotifier()->state().enabledCategories, categoriesFor(ScanPreset::deep));
  EXPECT_TRUE(core->scanned.isEmpty());

  core->holdScanOf = QStringLiteral("logs");
  click(QStringLiteral("cleaner.junk.scanButton"));
  ASSERT_TRUE(pumpUntil([&] { return core->scanHeld(); }));
  QQuickItem* stop = find(QStringLiteral("cleaner.stopScan"));
  ASSERT_NE(stop, nullptr);
  EXPECT_TRUE(stop->isEnabled());
  EXPECT_FALSE(find(QStringLiteral("cleaner.presetSelector"))->isEnabled());
  click(QStringLiteral("cleaner.stopScan"));
  stop = find(QStringLiteral("cleaner.stopScan"));
  ASSERT_NE(stop, nullptr);  // still shown, no longer pressable
  EXPECT_FALSE(stop->isEnabled());
  EXPECT_EQ(core->cancelled.size(), 1);
  core->releaseScan();
  ASSERT_TRUE(pumpUntil([&] { return !scope().scanNotifier()->scanning(); }));
  pump();
  EXPECT_EQ(find(QStringLiteral("cleaner.stopScan")), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

QRectF sceneRect(QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The category list's total stays whole beside or above its buttons at the default window
// size and larger.
TEST_F(CleanerPage, TheCategoryTotalStaysWholeAtEveryWindowSize) {
  offerJunk();
  scope().runScan();
  ASSERT_TRUE(pumpUntil([&] { return scope().resultsNotifier()->hasResults(); }));
  ASSERT_TRUE(pumpUntil([&] { return !scope().scanNotifier()->scanning(); }));
  for (const QSize size : {QSize(900, 600), QSize(1024, 700), QSize(1200, 780), QSize(1440, 900)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
    view->resize(size);
    pump();
    QQuickItem* list = find(QStringLiteral("cleaner.junk.categoryList"));
    QQuickItem* total = find(QStringLiteral("cleaner.junk.categoryTotal"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->property("text").toString(), scope().junkTab()->categoryList()->headerText());
    EXPECT_FALSE(total->property("truncated").toBool());
    EXPECT_GE(total->width(), total->implicitWidth());
    const QRectF text = sceneRect(total);
    EXPECT_TRUE(sceneRect(list).contains(text));
    for (const char* button : {"cleaner.junk.selectAll", "cleaner.junk.deselectAll"}) {
      QQuickItem* item = find(QString::fromLatin1(button));
      ASSERT_NE(item, nullptr) << button;
      EXPECT_FALSE(sceneRect(item).intersects(text)) << button;
      EXPECT_TRUE(sceneRect(list).contains(sceneRect(item))) << button;
    }
    if (size == QSize(900, 600)) picture(QStringLiteral("results-900x600"));
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::cleaner
