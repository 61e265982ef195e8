// Opens the cleaner page inside the application's shell with a fake core, scans, selects,
// cleans and takes pictures of every junk view in dark and light (build/artifacts/cleaner);
// fails on any QML warning.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <functional>

#include "cleaner_flow/fakes.h"
#include "cleaner_maintenance/fakes.h"
#include "core/preferences/preference_store.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/cleaner/presenters/cleaner_scope.h"
#include "l10n/localization_scope.h"
#include "support/accessibility_tree.h"
#include "support/page_tabs.h"
#include "support/page_view_test.h"
#include "support/shell_view_test.h"
#include "support/text_fit.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"

namespace zt::app::cleaner {
namespace {

using namespace testing;

using zt::test::pump;
using zt::test::pumpUntil;

const BrowserFolder kChromeFolder{BrowserKind::chrome,
                                  QStringLiteral("/home/ada/.config/google-chrome")};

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
          1200, home + QStringLiteral("/.cache/") + key + QStringLiteral("/index"), std::nullopt,
          900, 52428800));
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

  // While set, a removal command answers only when released.
  bool holdCommands = false;
  QFuture<ToolCommandResultData> runToolCommand(const JunkFile& item, const QString& action,
                                                quint64 cancelToken) override {
    QFuture<ToolCommandResultData> answer = FakeJunkCore::runToolCommand(item, action, cancelToken);
    if (!holdCommands) return answer;
    heldCommand = answer;
    commandGate = std::make_unique<QPromise<ToolCommandResultData>>();
    commandGate->start();
    return commandGate->future();
  }
  bool commandHeld() const { return commandGate != nullptr; }
  void releaseCommand() { release(commandGate, heldCommand); }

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
  QFuture<ToolCommandResultData> heldCommand;
  std::unique_ptr<QPromise<ToolCommandResultData>> commandGate;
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
    maintenanceChannel = new testing::FakeMaintenanceChannel;
    clock = new testing::FakeAlarmClock;
    services.maintenanceChannel.reset(maintenanceChannel);
    services.clock.reset(clock);
    services.store = &store;
    services.platform = TarvoPlatform::linux;
    services.measureCleanable = [] {
      return CleanableSizes{{MaintenanceActionType::cleanPackageCache, 734003200},
                            {MaintenanceActionType::removeOldSnaps, 0}};
    };
    services.cloudCaches = [this](int) { return readyFuture(cloudFiles); };
    services.scanBrowserData = [this] { return readyFuture(browserData); };
    services.processNames = [this] { return readyFuture(processes); };
    services.foldersInUse = [] { return QStringList(); };
    // Chrome keeps its data in one folder; while it runs, that folder is held.
    services.openBrowsers.folders = [] { return QList<BrowserFolder>{kChromeFolder}; };
    services.openBrowsers.heldFolders = [this] {
      QList<BrowserFolder> held;
      if (runningBrowsers(processes).contains(BrowserKind::chrome)) held << kChromeFolder;
      return readyFuture(std::optional(held));
    };
    services.scanProjects = [this](ProjectScanRequest request) {
      if (request.onProgress) {
        request.onProgress(ProjectScanProgressData(
            48213, QStringLiteral("/home/ada/code/engine/src"), std::nullopt));
      }
      projectGate = std::make_shared<QPromise<QList<IdleProjectData>>>();
      projectGate->start();
      return projectGate->future();
    };
    services.chooseFolder = [](const QString&, std::function<void(std::optional<QString>)> answer) {
      answer(QStringLiteral("/home/ada/code"));
    };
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
    // Left out while Chrome runs.
    caches << entry(QStringLiteral("/home/ada/.config/google-chrome/Default/Code Cache"), 31457280);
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

  // Developer caches whose descriptions differ only after a long common start in some
  // languages ("Cache do npm", "Cache do pip").
  void offerDeveloperCaches() {
    QList<JunkFileEntry> tools;
    for (const auto& [code, tool] :
         std::initializer_list<std::pair<const char*, const char*>>{{"toolCache", "npm"},
                                                                    {"toolCache", "pip"},
                                                                    {"gradleBuildCache", ""},
                                                                    {"goBuildCache", ""},
                                                                    {"cargoRegistryCache", ""},
                                                                    {"mavenRepositoryCache", ""}}) {
      const QString name = QString::fromLatin1(*tool ? tool : code);
      tools << JunkFileEntry(QStringLiteral("/home/ada/.cache/") + name, 5767168, 0, name,
                             QString::fromLatin1(code),
                             *tool ? QStringList{QString::fromLatin1(tool)} : QStringList(), 0,
                             std::nullopt, {}, std::nullopt);
    }
    core->scans[QStringLiteral("devTools")] = {categoryRecord(QStringLiteral("devTools"), tools)};
    for (const auto& file : core->scans[QStringLiteral("devTools")].first().files()) {
      core->sizes[file.path()] = static_cast<qint64>(file.size());
    }
  }

  CleanerScope& scope() { return CleanerScope::shared(); }

  // A confirmation is worded when it opens: pictured as it is, then opened anew in German
  // and in Portuguese at the smallest window, where nothing of it may be cut. It ends open
  // again, worded in English.
  void pictureConfirmation(const QString& tab, const QString& name) {
    zt::test::pictureInBothThemes(*view, QStringLiteral("cleaner"), name);
    const auto reopen = [&] {
      click(tab + QStringLiteral(".confirm.cancel"));
      pump();
      click(tab + QStringLiteral(".clean"));
      pump();
    };
    zt::test::lookInSmallWindow(*view, QStringLiteral("cleaner"), name, reopen);
    reopen();
  }

  GatedCore* core = nullptr;
  MemoryPreferences* preferences = nullptr;
  RecordingFeedback* feedback = nullptr;
  MemoryPreferenceStore store;
  std::unique_ptr<records::ActivityNotifier> activity;
  std::unique_ptr<records::MissionRecordNotifier> mission;
  QStringList trashOpenedFor;
  testing::FakeMaintenanceChannel* maintenanceChannel = nullptr;
  QList<JunkFile> cloudFiles;
  BrowserScanResult browserData;
  QStringList processes{QStringLiteral("bash")};
  std::shared_ptr<QPromise<QList<IdleProjectData>>> projectGate;
  testing::FakeAlarmClock* clock = nullptr;
};

TEST_F(CleanerPage, ScanSelectAndCleanThroughThePageWithPicturesOfEveryView) {
  ASSERT_NE(find(QStringLiteral("page-cleaner")), nullptr) << zt::test::warningText();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.idle")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.stopScan")), nullptr);  // nothing runs on opening
  for (const char* tab : {"junk", "browsers", "projects", "maintenance"}) {
    EXPECT_NE(find(QStringLiteral("section-tab-cleaner.tab.") + QLatin1String(tab)), nullptr)
        << tab;
  }
  picture(QStringLiteral("idle"));

  offerJunk();
  processes << QStringLiteral("chrome");
  core->holdScanOf = QStringLiteral("userCache");
  click(QStringLiteral("cleaner.junk.scanButton"));
  ASSERT_TRUE(pumpUntil([&] { return core->scanHeld(); }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.scanning")), nullptr);
  EXPECT_NE(find(QStringLiteral("cleaner.stopScan")), nullptr);
  // Mid-walk the caches already count what they measured.
  EXPECT_EQ(scope().scanNotifier()->state().countingBytes, 52428800);
  picture(QStringLiteral("scanning"));
  core->holdScanOf.clear();  // the rescan after the clean runs straight through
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
  // Chrome runs: its Code Cache is not offered, and the caches say why.
  scope().junkTab()->categoryList()->activate(QStringLiteral("userCache"));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.notes")), nullptr);
  picture(QStringLiteral("results-open-browser"));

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
      QStringLiteral("Tarvo deletes 43 items for good.")));
  pictureConfirmation(QStringLiteral("cleaner.junk"), QStringLiteral("confirmation"));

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

// Files that go to the Trash and images their own tool removes, cleaned together: the button,
// the progress line and the summary each say what happens to which, in German, Dutch and
// Portuguese as well.
TEST_F(CleanerPage, AMixedCleanSaysWhatHappensToEachKind) {
  const ToolCommandData docker(QStringLiteral("docker"), QStringLiteral("rmi"),
                               {QStringLiteral("abc")}, std::nullopt, 0);
  core->scans[QStringLiteral("logs")] = {categoryRecord(
      QStringLiteral("logs"), {entry(QStringLiteral("/home/ada/.local/state/app/old.log"), 40960),
                               entry(QStringLiteral("/home/ada/.local/state/app/b.log"), 8192)})};
  core->scans[QStringLiteral("devTools")] = {categoryRecord(
      QStringLiteral("devTools"),
      {entry(QStringLiteral("docker://image/abc"), 734003200, 0, std::nullopt, {}, docker),
       entry(QStringLiteral("docker://image/def"), 52428800, 0, std::nullopt, {}, docker)})};
  for (const auto& [key, records] : core->scans) {
    for (const auto& record : records) {
      for (const auto& file : record.files())
        core->sizes[file.path()] = static_cast<qint64>(file.size());
    }
  }
  core->commandResult = [](const JunkFile& file) {
    return ToolCommandResultData(QStringLiteral("docker rmi"), QStringLiteral("docker"), true,
                                 std::nullopt, 0, file.size, QString());
  };
  click(QStringLiteral("cleaner.junk.scanButton"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("cleaner.junk.results")) != nullptr; }))
      << zt::test::warningText();
  click(QStringLiteral("cleaner.junk.selectAll"));
  ASSERT_TRUE(preferences->trash);
  click(QStringLiteral("cleaner.junk.clean"));
  QQuickItem* ok = find(QStringLiteral("cleaner.junk.confirm.ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->property("text").toString(),
            QStringLiteral("Move 2 items to the Trash, remove 2 by their tools"));
  pictureConfirmation(QStringLiteral("cleaner.junk"), QStringLiteral("confirmation-mixed"));
  const auto reopen = [&] {
    click(QStringLiteral("cleaner.junk.confirm.cancel"));
    pump();
    click(QStringLiteral("cleaner.junk.clean"));
    pump();
  };
  zt::test::lookInSmallWindowIn(*view, QStringLiteral("cleaner"),
                                QStringLiteral("confirmation-mixed"), {QStringLiteral("nl")},
                                reopen);
  reopen();

  core->holdCommands = true;
  click(QStringLiteral("cleaner.junk.confirm.ok"));
  ASSERT_TRUE(pumpUntil([&] { return core->commandHeld(); }));
  pump();
  QQuickItem* caption = find(QStringLiteral("cleaner.junk.cleaning.caption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->property("text").toString().toLower(),
            QStringLiteral("removing with its own tool"));
  picture(QStringLiteral("cleaning-by-tool"));
  zt::test::lookInSmallWindowIn(*view, QStringLiteral("cleaner"),
                                QStringLiteral("cleaning-by-tool"), {QStringLiteral("nl")});
  core->holdCommands = false;
  core->releaseCommand();
  ASSERT_TRUE(pumpUntil([&] { return core->commandsRun.size() == 2; }));
  ASSERT_TRUE(
      pumpUntil([&] { return scope().cleanNotifier()->state().status == CleanStatus::complete; }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.summary")), nullptr);
  EXPECT_NE(find(QStringLiteral("cleaner.junk.openTrash")), nullptr);  // the logs went there
  picture(QStringLiteral("summary-mixed"));
  zt::test::lookInSmallWindowIn(*view, QStringLiteral("cleaner"), QStringLiteral("summary-mixed"),
                                {QStringLiteral("nl")});
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A clean that could not remove some items never reads as plainly finished: the summary's
// header says so and each item that stayed is named with its reason.
TEST_F(CleanerPage, ASummaryNamesWhatCouldNotBeRemovedAndWhy) {
  offerJunk();
  core->failingPaths = {QStringLiteral("/home/ada/.local/state/app/old.log"),
                        QStringLiteral("/home/ada/.cache/thumbnails/7.png")};
  scope().runScan();
  ASSERT_TRUE(pumpUntil([&] { return scope().resultsNotifier()->hasResults(); }));
  ASSERT_TRUE(pumpUntil([&] { return !scope().scanNotifier()->scanning(); }));
  ASSERT_TRUE(scope().prepareClean());
  scope().confirmClean();
  ASSERT_TRUE(
      pumpUntil([&] { return scope().cleanNotifier()->state().status == CleanStatus::complete; }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.summary")), nullptr);
  const QString header =
      find(QStringLiteral("cleaner.junk.summary.header"))->property("text").toString();
  EXPECT_TRUE(header.startsWith(QStringLiteral("Clean finished, not everything was removed")))
      << header.toStdString();
  const QStringList lines = scope().summary().lines;
  EXPECT_TRUE(lines.contains(QStringLiteral("/home/ada/.local/state/app/old.log: denied")))
      << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("/home/ada/.cache/thumbnails/7.png: denied")));
  picture(QStringLiteral("summary-failures"));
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

// A scan that found nothing, or failed, keeps saying so after its toast is gone: the panel
// is not the one of a page never scanned.
TEST_F(CleanerPage, TheIdlePanelTellsAScanThatFoundNothingOrFailed) {
  const auto panelTitle = [&] {
    QQuickItem* panel = find(QStringLiteral("cleaner.junk.idle.panel"));
    return panel ? panel->property("title").toString() : QString();
  };
  EXPECT_EQ(panelTitle(), QStringLiteral("Scan for junk"));
  click(QStringLiteral("cleaner.junk.scanButton"));
  ASSERT_TRUE(
      pumpUntil([&] { return scope().scanNotifier()->state().status == ScanStatus::complete; }));
  pump();
  EXPECT_EQ(panelTitle(), QStringLiteral("No junk found"));
  EXPECT_FALSE(find(QStringLiteral("cleaner.junk.idle.panel"))->property("error").toBool());
  picture(QStringLiteral("idle-found-nothing"));

  core->failingScans << QStringLiteral("logs");
  click(QStringLiteral("cleaner.junk.scanButton"));
  ASSERT_TRUE(
      pumpUntil([&] { return scope().scanNotifier()->state().status == ScanStatus::error; }));
  pump();
  EXPECT_EQ(panelTitle(), QStringLiteral("The scan failed"));
  QQuickItem* failed = find(QStringLiteral("cleaner.junk.idle.panel"));
  EXPECT_TRUE(failed->property("error").toBool());
  EXPECT_EQ(failed->property("message").toString().toStdString(),
            std::string("Not scanned, so their junk is not listed: User Log Files (scanner "
                        "crashed)"));
  picture(QStringLiteral("idle-scan-failed"));
  // The log keeps the reason too; nothing else may warn.
  EXPECT_EQ(zt::test::collectedWarnings(),
            QStringList{QStringLiteral("[JunkScan] Scan of logs failed: scanner crashed")});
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

TEST_F(CleanerPage, TheMaintenanceTabRunsActionsWithPicturesOfEveryState) {
  using namespace std::chrono_literals;
  click(QStringLiteral("section-tab-cleaner.tab.maintenance"));
  ASSERT_NE(find(QStringLiteral("cleaner.maintenance")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.junk.idle")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.presetSelector")), nullptr);  // junk tab only
  ASSERT_TRUE(pumpUntil(
      [&] { return find(QStringLiteral("cleaner.maintenance.clean_package_cache")) != nullptr; }));
  pump();
  QQuickItem* toFree = find(QStringLiteral("cleaner.maintenance.clean_package_cache.toFree"));
  ASSERT_NE(toFree, nullptr);
  EXPECT_EQ(toFree->property("label").toString(), QStringLiteral("700.0 MB to free"));
  picture(QStringLiteral("maintenance"));

  // A safe action without rights runs at once; its reply shows, then the last run.
  click(QStringLiteral("cleaner.maintenance.clear_clipboard.run"));
  EXPECT_EQ(maintenanceChannel->calls, QStringList{QStringLiteral("clear_clipboard")});
  pump();
  EXPECT_EQ(find(QStringLiteral("cleaner.maintenance.clear_clipboard.run")), nullptr);
  picture(QStringLiteral("maintenance-running"));
  maintenanceChannel->reply(QStringLiteral("clear_clipboard"),
                            {{"success", true}, {"code", "clipboardCleared"}, {"arg", "xsel"}});
  testing::settle();
  pump();
  auto statusText = [&](const char* id) {
    QQuickItem* label = find(QStringLiteral("cleaner.maintenance.%1.statusText").arg(id));
    return label ? label->property("text").toString() : QString();
  };
  EXPECT_EQ(statusText("clear_clipboard"), QStringLiteral("Clipboard cleared (xsel)"));
  picture(QStringLiteral("maintenance-success"));
  clock->advance(3s);
  pump();
  // The reply stays beside the time of the run.
  EXPECT_EQ(statusText("clear_clipboard"),
            QStringLiteral("Last: just now · Clipboard cleared (xsel)"));

  // The temporary files are removed for good: the card asks first.
  click(QStringLiteral("cleaner.maintenance.clear_temp_files.run"));
  pump();
  QQuickItem* detail = find(QStringLiteral("cleaner.maintenance.confirm.detail"));
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(
      detail->property("text").toString().startsWith(QStringLiteral("Removes your own files")));
  EXPECT_EQ(maintenanceChannel->calls.size(), 1);
  click(QStringLiteral("cleaner.maintenance.confirm.cancel"));
  pump();
  EXPECT_EQ(maintenanceChannel->calls.size(), 1);

  click(QStringLiteral("cleaner.maintenance.trim_ssd.run"));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.maintenance.confirm.requires")), nullptr);
  picture(QStringLiteral("maintenance-confirm"));
  click(QStringLiteral("cleaner.maintenance.confirm.ok"));
  pump();
  EXPECT_EQ(maintenanceChannel->calls.last(), QStringLiteral("trim_ssd"));
  clock->advance(300s);
  pump();
  EXPECT_TRUE(statusText("trim_ssd")
                  .startsWith(QStringLiteral("TRIM SSD did not finish within 5 minutes")));
  picture(QStringLiteral("maintenance-timed-out"));
  view->resize(QSize(900, 600));
  pump();
  picture(QStringLiteral("maintenance-900x600"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Empty Trash reads "Trash emptied" only when every trash folder was emptied, with what it
// freed; else the card names the ones that stayed and why, in the user's language, whole. The
// reply stays on the card after the run.
TEST_F(CleanerPage, EmptyTrashSaysWhetherEveryTrashWasEmptied) {
  using namespace std::chrono_literals;
  click(QStringLiteral("section-tab-cleaner.tab.maintenance"));
  ASSERT_TRUE(pumpUntil(
      [&] { return find(QStringLiteral("cleaner.maintenance.empty_trash.run")) != nullptr; }));
  // Read as shown, without the zero-width spaces that let the path break after a '/'.
  auto statusText = [&] {
    QQuickItem* label = find(QStringLiteral("cleaner.maintenance.empty_trash.statusText"));
    return label ? label->property("text").toString().remove(QChar(0x200B)) : QString();
  };
  const QString stayed =
      QStringLiteral("/media/ada/Backup-Disk-2024-Photos-and-Documents/.Trash-1000");
  const struct {
    EmptyTrashData emptied;
    QString english;
    QString portuguese;
    QString picture;
  } runs[] = {
      {EmptyTrashData(4096, {"/home/ada/.local/share/Trash/files/old.txt"}, {}, {}, {}),
       "Trash emptied: 4.0 KB freed", "Lixo esvaziado: 4,0 KB libertados",
       "maintenance-trash-emptied"},
      {EmptyTrashData(1024, {"/home/ada/.local/share/Trash/files/old.txt"},
                      {stayed + "/files is a link or not a folder: nothing in it was removed"},
                      {stayed}, {"linkOrNotFolder"}),
       "Not emptied: " + stayed +
           " is a link or not a folder, so nothing in it was removed. 1.0 KB freed.",
       "Não esvaziado: " + stayed +
           " é uma ligação ou não é uma pasta, por isso nada nele foi removido. 1,0 KB libertados.",
       "maintenance-trash-not-emptied"},
  };
  for (const auto& run : runs) {
    click(QStringLiteral("cleaner.maintenance.empty_trash.run"));
    pump();
    click(QStringLiteral("cleaner.maintenance.confirm.ok"));
    pump();
    ASSERT_EQ(maintenanceChannel->calls.last(), QStringLiteral("empty_trash"));
    maintenanceChannel->reply(QStringLiteral("empty_trash"), emptyTrashReply(run.emptied));
    testing::settle();
    pump();
    EXPECT_EQ(statusText(), run.english);
    LocalizationScope::shared().setExplicitLanguage(QStringLiteral("pt"));
    pump();
    EXPECT_EQ(statusText(), run.portuguese);
    LocalizationScope::shared().setExplicitLanguage(QString());
    pump();
    // In the small window scrolled to the card, as a user there scrolls to it.
    const auto scrollToTheCard = [&] {
      QQuickItem* grid = find(QStringLiteral("cleaner.maintenance.grid"));
      QQuickItem* card = find(QStringLiteral("cleaner.maintenance.empty_trash"));
      ASSERT_TRUE(grid && card);
      auto* content = grid->property("contentItem").value<QQuickItem*>();
      grid->setProperty("contentY", card->mapToItem(content, QPointF()).y());
      pump();
    };
    zt::test::pictureInBothThemes(*view, QStringLiteral("cleaner"), run.picture);
    zt::test::lookInSmallWindow(*view, QStringLiteral("cleaner"), run.picture, scrollToTheCard);
    // What was freed is still there once the moment has passed.
    clock->advance(3s);
    pump();
    EXPECT_TRUE(statusText().contains(run.english)) << statusText().toStdString();
  }
  // The one warning is the log's line of the trash that stayed.
  ASSERT_EQ(zt::test::collectedWarnings().size(), 1) << zt::test::warningText();
  EXPECT_TRUE(zt::test::collectedWarnings().first().startsWith(
      QStringLiteral("[Maintenance] empty_trash: trashNotEmptied: Not emptied: ")));
}

BrowserDataItem browserItem(BrowserKind browser, BrowserDataType type, qint64 size) {
  return {
      browser, type, {QStringLiteral("/home/ada/.cache/") + browserName(browser)}, size, {size}};
}

TEST_F(CleanerPage, TheBrowsersTabScansOnceSelectsAndConfirmsWithPictures) {
  using enum BrowserDataType;
  browserData = {
      {BrowserKind::chrome,
       {browserItem(BrowserKind::chrome, cache, 734003200),
        browserItem(BrowserKind::chrome, history, 52428800),
        browserItem(BrowserKind::chrome, cookies, 2097152)}},
      {BrowserKind::chromium,
       {browserItem(BrowserKind::chromium, cache, 209715200),
        browserItem(BrowserKind::chromium, localStorage, 4194304)}},
      {BrowserKind::firefox,
       {browserItem(BrowserKind::firefox, cache, 104857600),
        browserItem(BrowserKind::firefox, sessions, 1048576)}},
      {BrowserKind::brave, {browserItem(BrowserKind::brave, serviceWorkers, 3145728)}},
  };
  processes = {QStringLiteral("bash"), QStringLiteral("firefox")};
  click(QStringLiteral("section-tab-cleaner.tab.browsers"));
  ASSERT_NE(find(QStringLiteral("cleaner.browsers")), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return scope().browserNotifier()->state().data.has_value(); }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.browsers.chrome")), nullptr);
  ASSERT_NE(find(QStringLiteral("cleaner.browsers.chromium")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.browsers.chrome.subtitle"))->property("text").toString(),
            QStringLiteral("3 data types · 752.0 MB · 1 selected"));
  EXPECT_TRUE(find(QStringLiteral("cleaner.browsers.chrome.check"))->property("partial").toBool());
  picture(QStringLiteral("browsers"));

  scope().browsers()->toggleBrowser(static_cast<int>(BrowserKind::chrome));  // its header
  pump();
  EXPECT_EQ(scope().browserNotifier()->state().selectedItems.size(), 6);
  click(QStringLiteral("cleaner.browsers.clean"));
  pump();
  QQuickItem* body = find(QStringLiteral("cleaner.browsers.confirm.body"));
  ASSERT_NE(body, nullptr);
  // Firefox runs: its selected cache is neither cleaned nor counted.
  EXPECT_TRUE(body->property("text").toString().startsWith(QStringLiteral("5 items (")));
  EXPECT_TRUE(body->property("text").toString().contains(u"will be moved to the Trash"));
  pictureConfirmation(QStringLiteral("cleaner.browsers"), QStringLiteral("browsers-confirm"));
  click(QStringLiteral("cleaner.browsers.confirm.ok"));
  ASSERT_TRUE(pumpUntil([&] { return !scope().browserNotifier()->state().isCleaning; }));
  pump();
  EXPECT_EQ(scope().browserNotifier()->state().refusedBrowsers,
            QList<BrowserKind>{BrowserKind::firefox});
  ASSERT_NE(find(QStringLiteral("cleaner.browsers.refused")), nullptr);
  picture(QStringLiteral("browsers-cleaned"));
  view->resize(QSize(900, 600));
  pump();
  picture(QStringLiteral("browsers-900x600"));

  // Coming back to the tab does not scan again.
  const int before = static_cast<int>(core->cleanBatches.size());
  click(QStringLiteral("section-tab-cleaner.tab.junk"));
  click(QStringLiteral("section-tab-cleaner.tab.browsers"));
  pump();
  EXPECT_FALSE(scope().browserNotifier()->state().isScanning);
  EXPECT_EQ(static_cast<int>(core->cleanBatches.size()), before);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(CleanerPage, TheProjectsTabAddsAFolderScansAndListsWithPictures) {
  click(QStringLiteral("section-tab-cleaner.tab.projects"));
  ASSERT_NE(find(QStringLiteral("cleaner.projects")), nullptr);
  pump();
  EXPECT_EQ(find(QStringLiteral("cleaner.projects.idle")), nullptr);
  picture(QStringLiteral("projects-intro"));

  click(QStringLiteral("cleaner.projects.addFolder"));
  ASSERT_TRUE(pumpUntil([&] { return projectGate != nullptr; }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.projects.stop")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.projects.entriesRead"))->property("text").toString(),
            QStringLiteral("48,213 read"));
  picture(QStringLiteral("projects-scanning"));

  const quint64 lastWeek = static_cast<quint64>(QDateTime::currentSecsSinceEpoch() - 40 * 86400);
  projectGate->addResult(QList<IdleProjectData>{
      IdleProjectData(
          QStringLiteral("/home/ada/code/engine"), {QStringLiteral("rust")},
          {ProjectOutputData(QStringLiteral("/home/ada/code/engine/target"), 2147483648)},
          2147483648, lastWeek),
      IdleProjectData(
          QStringLiteral("/home/ada/code/site"), {QStringLiteral("node"), QStringLiteral("next")},
          {ProjectOutputData(QStringLiteral("/home/ada/code/site/node_modules"), 412090368),
           ProjectOutputData(QStringLiteral("/home/ada/code/site/.next"), 73400320)},
          485490688, lastWeek),
      IdleProjectData(
          QStringLiteral("/home/ada/code/notebook"), {QStringLiteral("python")},
          {ProjectOutputData(QStringLiteral("/home/ada/code/notebook/.venv"), 301989888)},
          301989888, lastWeek)});
  projectGate->finish();
  ASSERT_TRUE(pumpUntil([&] { return !scope().projectsNotifier()->state().isScanning; }));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.projects.row./home/ada/code/engine")), nullptr);
  EXPECT_NE(find(QStringLiteral("cleaner.projects.row./home/ada/code/notebook.venvNote")), nullptr);
  EXPECT_EQ(find(QStringLiteral("cleaner.projects.footer")), nullptr);  // nothing selected for you
  scope().projects()->toggle(QStringLiteral("/home/ada/code/site"));    // its card
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.projects.footer")), nullptr);
  picture(QStringLiteral("projects"));
  preferences->trash = false;
  click(QStringLiteral("cleaner.projects.clean"));
  pump();
  QQuickItem* body = find(QStringLiteral("cleaner.projects.confirm.body"));
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->property("text").toString().contains(QStringLiteral("deleted for good")));
  picture(QStringLiteral("projects-confirm"));
  click(QStringLiteral("cleaner.projects.confirm.cancel"));
  view->resize(QSize(900, 600));
  pump();
  picture(QStringLiteral("projects-900x600"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

QRectF sceneRect(QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// In the smallest window, ticking the last of several idle projects brings the footer and
// leaves the list where it was: the row stays under the pointer, the next click lands on it.
TEST_F(CleanerPage, TickingTheLastProjectKeepsTheListWhereItWas) {
  view->resize(QSize(900, 600));
  pump();
  click(QStringLiteral("section-tab-cleaner.tab.projects"));
  click(QStringLiteral("cleaner.projects.addFolder"));
  ASSERT_TRUE(pumpUntil([&] { return projectGate != nullptr; }));
  const quint64 idle = static_cast<quint64>(QDateTime::currentSecsSinceEpoch() - 40 * 86400);
  QList<IdleProjectData> projects;
  for (const char* name : {"engine", "site", "notebook", "api", "mobile", "docs", "cli"}) {
    const QString path = QStringLiteral("/home/ada/code/") + QLatin1String(name);
    projects << IdleProjectData(
        path, {QStringLiteral("node")},
        {ProjectOutputData(path + QStringLiteral("/node_modules"), 104857600)}, 104857600, idle);
  }
  projectGate->addResult(projects);
  projectGate->finish();
  ASSERT_TRUE(pumpUntil([&] { return !scope().projectsNotifier()->state().isScanning; }));
  pump();
  QQuickItem* list = find(QStringLiteral("cleaner.projects.list"));
  ASSERT_NE(list, nullptr);
  // Scrolled to the end as the wheel would: the rows are measured as they come into view.
  for (int i = 0; i < 3; ++i) {
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    pump();
  }
  const qreal scrolled = list->property("contentY").toReal();
  ASSERT_GT(scrolled, 0);
  const QString last = QStringLiteral("cleaner.projects.row./home/ada/code/cli");
  clickWithMouse(last);  // fails when the row leaves the pointer
  ASSERT_NE(find(QStringLiteral("cleaner.projects.footer")), nullptr);
  EXPECT_EQ(scope().projectsNotifier()->state().selected,
            QSet<QString>{QStringLiteral("/home/ada/code/cli")});
  EXPECT_EQ(list->property("contentY").toReal(), scrolled);
  clickWithMouse(last);  // the next click lands on the same row: it is ticked off again
  EXPECT_TRUE(scope().projectsNotifier()->state().selected.isEmpty());
  clickWithMouse(last);
  picture(QStringLiteral("projects-last-ticked-900x600"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A project row is one Tab stop, read as one check box whose state follows the selection.
TEST_F(CleanerPage, AProjectRowIsOneTabStopReadAsACheckBox) {
  click(QStringLiteral("section-tab-cleaner.tab.projects"));
  click(QStringLiteral("cleaner.projects.addFolder"));
  ASSERT_TRUE(pumpUntil([&] { return projectGate != nullptr; }));
  const quint64 idle = static_cast<quint64>(QDateTime::currentSecsSinceEpoch() - 40 * 86400);
  const QString path = QStringLiteral("/home/ada/code/engine");
  const QList<IdleProjectData> projects{IdleProjectData(
      path, {QStringLiteral("node")},
      {ProjectOutputData(path + QStringLiteral("/node_modules"), 104857600)}, 104857600, idle)};
  projectGate->addResult(projects);
  projectGate->finish();
  ASSERT_TRUE(pumpUntil([&] { return !scope().projectsNotifier()->state().isScanning; }));
  pump();
  QQuickItem* row = find(QStringLiteral("cleaner.projects.row.") + path);
  ASSERT_NE(row, nullptr);
  QList<QQuickItem*> stops;
  const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    if (item->activeFocusOnTab() && item->isEnabled()) stops << item;
    for (QQuickItem* child : item->childItems()) collect(child);
  };
  collect(row);
  EXPECT_EQ(stops, QList<QQuickItem*>{row});
  QAccessibleInterface* node = zt::test::accessibleNodeOf(*view, row);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::CheckBox);
  EXPECT_FALSE(node->state().checked);
  int boxes = 0;
  for (QAccessibleInterface* below : zt::test::accessibleNodesBelow(*view, row)) {
    if (below->role() == QAccessible::CheckBox) ++boxes;
  }
  EXPECT_EQ(boxes, 1) << "a second check box inside the row";
  node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  pump(5);
  EXPECT_EQ(scope().projectsNotifier()->state().selected, QSet<QString>{path});
  node = zt::test::accessibleNodeOf(*view, find(QStringLiteral("cleaner.projects.row.") + path));
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->state().checked);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The category list's total stays whole beside or above its buttons at the default window
// size and larger, and each file's description shows whole.
TEST_F(CleanerPage, TheCategoryTotalStaysWholeAtEveryWindowSize) {
  offerJunk();
  offerDeveloperCaches();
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
  // The developer caches, told apart by their whole descriptions in every language.
  view->resize(QSize(900, 600));
  scope().junkTab()->categoryList()->activate(QStringLiteral("devTools"));
  pump();
  picture(QStringLiteral("results-developer-caches"));
  for (const QString& language : {QStringLiteral("de"), QStringLiteral("pt")}) {
    LocalizationScope::shared().setExplicitLanguage(language);
    pump();
    int rows = 0;
    for (QQuickItem* row :
         zt::test::shownNamed(view->contentItem(), QStringLiteral("cleaner.junk.fileRow"))) {
      QQuickItem* name = zt::test::findItem(row, QStringLiteral("cleaner.junk.fileRow.name"), true);
      ASSERT_NE(name, nullptr);
      ++rows;
      EXPECT_FALSE(name->property("truncated").toBool())
          << language.toStdString() << ": " << name->property("text").toString().toStdString();
    }
    EXPECT_EQ(rows, 6) << language.toStdString();
  }
  LocalizationScope::shared().setExplicitLanguage(QString());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Started in German in the smallest window and scanned there, as a user there reaches it:
// the action bar, laid out at that size from the start, holds its buttons inside its own
// card, above the window's edge.
TEST_F(CleanerPage, ScannedInTheSmallestWindowTheActionBarHoldsItsButtons) {
  LocalizationScope::shared().setExplicitLanguage(QStringLiteral("de"));
  view.reset();
  pump();
  openShell(QStringLiteral("/cleaner"), QSize(900, 600));
  offerJunk();
  click(QStringLiteral("cleaner.junk.scanButton"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("cleaner.junk.actionBar")); }));
  pump();
  const QRectF bar = sceneRect(find(QStringLiteral("cleaner.junk.actionBar")));
  for (const char* name : {"cleaner.junk.scanAgain", "cleaner.junk.clean"}) {
    QQuickItem* button = find(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(bar.contains(sceneRect(button))) << name;
    EXPECT_LE(sceneRect(button).bottom(), 600) << name;
  }
  picture(QStringLiteral("results-scanned-at-900x600"));
  LocalizationScope::shared().setExplicitLanguage(QString());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

JunkFileEntry download(const char* name, quint64 size, const char* kind, const char* code) {
  return JunkFileEntry(QStringLiteral("/home/ada/Downloads/") + QLatin1String(name), size, 0,
                       QString(), QLatin1String(code), {QLatin1String(name)}, 1,
                       QLatin1String(kind), {}, std::nullopt);
}

// The Downloads panel in the smallest window: its filters, then eight rows, one kind switched
// off so that "Show all" stands beside the age choice. What lies below the panel's edge is a
// scroll away, with the wheel too; every row comes into the window; and with every kind off
// the notice takes the room left.
TEST_F(CleanerPage, InTheSmallestWindowTheDownloadsPanelScrollsToEveryRow) {
  core->scans[QStringLiteral("downloads")] = {categoryRecord(
      QStringLiteral("downloads"),
      {download("ubuntu-24.04-desktop-amd64.iso", 6114246656, "installer", "installer"),
       download("zelmor-tarvo_2.1.0_amd64.deb", 48234496, "installer", "installer"),
       download("photos-2024-holiday.zip", 912261120, "archive", "archive"),
       download("backup-notes.tar.gz", 5242880, "archive", "archive"),
       download("report (1).pdf", 2097152, "duplicate", "duplicateDownload"),
       download("invoice-march.pdf", 1048576, "otherFile", "otherDownload"),
       download("meeting-recording.mkv", 734003200, "otherFile", "otherDownload"),
       download("project-assets", 104857600, "folder", "downloadFolder"),
       download("large-video.mkv.part", 52428800, "incomplete", "incompleteDownload")})};
  view->resize(QSize(900, 600));
  pump();
  click(QStringLiteral("cleaner.junk.scanButton"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("cleaner.junk.downloadFilterBar")) != nullptr; }));
  scope().junkTab()->downloadFilterBar()->toggle(QStringLiteral("incomplete"));
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.downloads.showAll")), nullptr);
  picture(QStringLiteral("results-downloads-900x600"));

  auto* files = qobject_cast<QQuickItem*>(find(QStringLiteral("cleaner.junk.files")));
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->property("count").toInt(), 8);
  // The wheel over the panel scrolls it.
  const QPointF over = files->mapToScene(QPointF(files->width() / 2, files->height() - 20));
  QWheelEvent wheel(over, over, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  const qreal top = files->property("contentY").toReal();
  QCoreApplication::sendEvent(view.get(), &wheel);
  ASSERT_TRUE(pumpUntil([&] { return files->property("contentY").toReal() > top; }));
  QTest::mouseMove(view.get(), QPoint(100, 590));  // the pointer leaves the panel
  pump();
  // Each row can be brought inside the window.
  for (int row = 0; row < 8; ++row) {
    QMetaObject::invokeMethod(files, "positionViewAtIndex", Q_ARG(int, row),
                              Q_ARG(int, 2 /* ListView.Contain */));
    pump();
    QQuickItem* shown = nullptr;
    QMetaObject::invokeMethod(files, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown),
                              Q_ARG(int, row));
    ASSERT_NE(shown, nullptr) << row;
    const QRectF rect = sceneRect(shown);
    EXPECT_TRUE(sceneRect(files).adjusted(-1, -1, 1, 1).contains(rect)) << row;
    EXPECT_TRUE(QRectF(0, 0, 900, 600).contains(rect)) << row;
  }
  picture(QStringLiteral("results-downloads-900x600-scrolled"));

  for (const char* kind : {"installer", "archive", "duplicate", "otherFile", "folder"}) {
    scope().junkTab()->downloadFilterBar()->toggle(QLatin1String(kind));
    pump();
  }
  pump();
  ASSERT_NE(find(QStringLiteral("cleaner.junk.allFiltersOff")), nullptr);
  picture(QStringLiteral("results-downloads-all-filters-off-900x600"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Offered files that one description would name alike, a cloud client's cached files, are
// told apart by their names.
TEST_F(CleanerPage, CloudCacheRowsSayWhichFileEachIs) {
  for (const char* name : {"4f1c2a.tmp", "journal.dat", "thumbs-0012.cache", "upload-queue.bin"}) {
    JunkFile file;
    file.path = QStringLiteral("/home/ada/.dropbox/cache/") + QLatin1String(name);
    file.size = 2097152;
    file.modified = QDateTime::currentDateTime().addDays(-3);
    file.description = QStringLiteral("Dropbox cache");
    file.descriptionCode = QStringLiteral("cloudCache");
    file.descriptionArgs = {QStringLiteral("Dropbox")};
    cloudFiles << file;
  }
  scope().scanNotifier()->setPreset(ScanPreset::deep);  // cloud storage is looked at deep only
  scope().runScan();
  ASSERT_TRUE(pumpUntil([&] { return scope().resultsNotifier()->hasResults(); }));
  ASSERT_TRUE(pumpUntil([&] { return !scope().scanNotifier()->scanning(); }));
  scope().junkTab()->categoryList()->activate(QStringLiteral("cloudStorage"));
  pump();
  QStringList names;
  for (QQuickItem* row :
       zt::test::shownNamed(view->contentItem(), QStringLiteral("cleaner.junk.fileRow.name"))) {
    names << row->property("text").toString();
  }
  names.sort();
  EXPECT_EQ(names,
            (QStringList{"Dropbox cache · 4f1c2a.tmp", "Dropbox cache · journal.dat",
                         "Dropbox cache · thumbs-0012.cache", "Dropbox cache · upload-queue.bin"}));
  picture(QStringLiteral("results-cloud-caches"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(CleanerPage, EveryTabLabelOpensItsOwnView) {
  zt::test::expectEveryTabShowsItsView(*view, zt::test::pageTabsOf(QStringLiteral("cleaner")));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::cleaner
