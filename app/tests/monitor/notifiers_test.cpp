// The monitor's notifiers against a fake core, a fake host channel and a fake clock: the
// metrics histories, the process list with its guarded signals, the background
// applications and their quits, the battery reading and the stored charge history.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <limits>

#include "features/monitor/state/background_apps_notifier.h"
#include "features/monitor/state/battery_charge_history.h"
#include "features/monitor/state/battery_notifier.h"
#include "features/monitor/state/extra_readings_notifier.h"
#include "features/monitor/state/process_list_notifier.h"
#include "monitor/monitor_fakes.h"
#include "records/memory_store.h"
#include "shared/metrics/metrics_stream_notifier.h"

namespace zt::app::monitor {
namespace {

using namespace testing;

void pump(int rounds = 10) {
  for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents();
}

bool pumpUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  return done();
}

const QDateTime kNoon(QDate(2026, 3, 14), QTime(12, 0, 0));

// --- live metrics ---------------------------------------------------------------------

class MetricsStream : public ::testing::Test {
 protected:
  std::unique_ptr<MetricsStreamNotifier> start() {
    return std::make_unique<MetricsStreamNotifier>([this] { return core.detailedMetrics(); },
                                                   [] { return kNoon; });
  }
  FakeMonitorCore core;
};

TEST_F(MetricsStream, TheFirstAnswerBecomesTheCurrentSampleAndOneEntryOfEachHistory) {
  core.metrics = metricsRecord(37.5, 4ull << 30, 16ull << 30, 2048, 8192, {10, 65});
  auto stream = start();
  ASSERT_TRUE(pumpUntil([&] { return stream->state().current.has_value(); }));
  const MetricsStreamState& state = stream->state();
  EXPECT_EQ(state.current->cpuUsage, 37.5);
  EXPECT_EQ(state.current->perCoreUsage, (QList<double>{10, 65}));
  EXPECT_EQ(state.current->memoryTotal, 16ll << 30);
  EXPECT_EQ(state.current->interfaceName, QStringLiteral("eth0"));
  EXPECT_EQ(state.current->timestamp, kNoon);
  EXPECT_EQ(state.cpuHistory, QList<double>{37.5});
  EXPECT_EQ(state.memoryHistory, QList<double>{25.0});
  EXPECT_EQ(state.uploadHistory, QList<double>{2048});
  EXPECT_EQ(state.downloadHistory, QList<double>{8192});
  EXPECT_TRUE(stream->polling());
}

TEST_F(MetricsStream, The721stSampleDropsExactlyTheOldestEntryOfEveryHistory) {
  MetricsStreamState state;
  for (int i = 0; i < 721; ++i) {
    MetricsSnapshot sample;
    sample.cpuUsage = i;
    sample.memoryUsed = i;
    sample.memoryTotal = 1000;
    sample.uploadRate = i;
    sample.downloadRate = i;
    state = withSample(state, sample);
    if (i == 719) {
      EXPECT_EQ(state.cpuHistory.size(), 720);
      EXPECT_EQ(state.cpuHistory.front(), 0);
    }
  }
  for (const QList<double>* history :
       {&state.cpuHistory, &state.memoryHistory, &state.uploadHistory, &state.downloadHistory}) {
    ASSERT_EQ(history->size(), 720);
  }
  EXPECT_EQ(state.cpuHistory.front(), 1);
  EXPECT_EQ(state.cpuHistory.back(), 720);
  EXPECT_DOUBLE_EQ(state.memoryHistory.back(), 72.0);
  EXPECT_EQ(state.downloadHistory.front(), 1);
}

TEST_F(MetricsStream, APublishedHistoryNeverChangesAfterwards) {
  auto stream = start();
  ASSERT_TRUE(pumpUntil([&] { return stream->state().cpuHistory.size() == 1; }));
  const QList<double> held = stream->state().cpuHistory;
  stream->poll();
  ASSERT_TRUE(pumpUntil([&] { return stream->state().cpuHistory.size() == 2; }));
  EXPECT_EQ(held.size(), 1);
}

TEST_F(MetricsStream, ALateAnswerAfterTheStreamClosedPublishesNothing) {
  core.holdMetrics = true;
  auto stream = start();
  ASSERT_TRUE(core.heldMetrics.waiting());
  int published = 0;
  QObject::connect(stream.get(), &MetricsStreamNotifier::stateChanged, [&] { ++published; });
  stream.reset();
  core.heldMetrics.release(metricsRecord(50, 1, 2));
  pump();
  EXPECT_EQ(published, 0);
  // Watching again starts with empty histories.
  auto again = start();
  EXPECT_FALSE(again->state().current.has_value());
  EXPECT_TRUE(again->state().cpuHistory.isEmpty());
  core.heldMetrics.release(metricsRecord(50, 1, 2));
  pump();
  EXPECT_EQ(again->state().cpuHistory.size(), 1);
}

TEST_F(MetricsStream, FailingCallsLeaveTheStateAsItWas) {
  core.failMetrics = true;
  auto stream = start();
  pump();
  core.notLoaded = true;
  stream->poll();
  pump();
  EXPECT_EQ(core.metricsCalls, 2);
  EXPECT_FALSE(stream->state().current.has_value());
  EXPECT_TRUE(stream->state().memoryHistory.isEmpty());
}

TEST(MetricsSnapshot, FiguresBeyondTheSignedRangeHoldAndAZeroTotalGivesZeroPercent) {
  const quint64 huge = std::numeric_limits<quint64>::max();
  const DetailedMetricsData data(CpuMetricsData(5, {}), MemoryMetricsData(0, huge, 0, huge, huge),
                                 NetworkIoData(huge, 1, huge, 2, QString()));
  const MetricsSnapshot sample = metricsSnapshotFrom(data, kNoon);
  const qint64 top = std::numeric_limits<qint64>::max();
  EXPECT_EQ(sample.memoryUsed, top);
  EXPECT_EQ(sample.swapTotal, top);
  EXPECT_EQ(sample.uploadRate, top);
  EXPECT_EQ(sample.totalSent, top);
  EXPECT_EQ(sample.downloadRate, 1);
  EXPECT_EQ(memoryPercent(sample.memoryUsed, sample.memoryTotal), 0.0);
}

// --- process list ---------------------------------------------------------------------

ProcessEntry process(qint64 pid, const QString& name, std::optional<double> cpu, qint64 memory,
                     const QString& user = QStringLiteral("ada")) {
  ProcessEntry entry;
  entry.pid = pid;
  entry.name = name;
  entry.cpuPercent = cpu;
  entry.memoryBytes = memory;
  entry.user = user;
  entry.status = QStringLiteral("Running");
  return entry;
}

QList<qint64> pids(const QList<ProcessEntry>& entries) {
  QList<qint64> out;
  for (const ProcessEntry& entry : entries) out << entry.pid;
  return out;
}

TEST(ProcessDisplay, SearchMatchesNameUserAndIdentifierAndSortsByTheChosenField) {
  const QList<ProcessEntry> all = {
      process(512, QStringLiteral("bash"), 1.0, 300),
      process(1200, QStringLiteral("Xorg"), 9.0, 100),
      process(77, QStringLiteral("top"), 3.0, 200, QStringLiteral("user12")),
      process(31, QStringLiteral("sshd"), 0.5, 900), process(4, QStringLiteral("Kthreadd12"), 0, 0),
      // New since the last listing: its share is not measured, below every measured one.
      process(9000, QStringLiteral("fresh"), std::nullopt, 50)};
  struct Case {
    QString query;
    ProcessSortField field;
    SortDirection direction;
    QList<qint64> expected;
  };
  const Case cases[] = {
      {QString(), ProcessSortField::cpu, SortDirection::descending, {1200, 77, 512, 31, 4, 9000}},
      {QString(), ProcessSortField::cpu, SortDirection::ascending, {9000, 4, 31, 512, 77, 1200}},
      {QString(),
       ProcessSortField::memory,
       SortDirection::descending,
       {31, 512, 77, 1200, 9000, 4}},
      {QString(), ProcessSortField::memory, SortDirection::ascending, {4, 9000, 1200, 77, 512, 31}},
      {QString(), ProcessSortField::name, SortDirection::descending, {1200, 77, 31, 4, 9000, 512}},
      {QString(), ProcessSortField::pid, SortDirection::ascending, {4, 31, 77, 512, 1200, 9000}},
      // "12": 512 and 1200 by identifier, user12 by user, Kthreadd12 by name.
      {QStringLiteral("12"), ProcessSortField::pid, SortDirection::ascending, {4, 77, 512, 1200}},
      {QStringLiteral("XORG"), ProcessSortField::cpu, SortDirection::descending, {1200}},
      {QStringLiteral("nothing"), ProcessSortField::cpu, SortDirection::descending, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pids(displayedProcesses(all, c.query, c.field, c.direction)), c.expected)
        << c.query.toStdString() << " field " << static_cast<int>(c.field);
  }
}

class ProcessList : public ::testing::Test {
 protected:
  void SetUp() override {
    core.processes = {processRecord(1, QStringLiteral("init")),
                      processRecord(300, QStringLiteral("editor"), 4.0, 1 << 20),
                      processRecord(kOwnPid, QStringLiteral("zelmor-tarvo"), 2.0)};
  }
  std::unique_ptr<ProcessListNotifier> start() {
    auto list = std::make_unique<ProcessListNotifier>(core, kOwnPid);
    pump();
    return list;
  }
  static constexpr qint64 kOwnPid = 4242;
  FakeMonitorCore core;
};

TEST_F(ProcessList, SortTapsFlipTheDirectionAndANewFieldStartsDescending) {
  auto list = start();
  ASSERT_EQ(list->state().processes.size(), 3);
  list->setSortField(ProcessSortField::memory);
  EXPECT_EQ(list->state().sortField, ProcessSortField::memory);
  EXPECT_EQ(list->state().sortDirection, SortDirection::descending);
  list->setSortField(ProcessSortField::memory);
  EXPECT_EQ(list->state().sortDirection, SortDirection::ascending);
  list->setSortField(ProcessSortField::name);
  EXPECT_EQ(list->state().sortDirection, SortDirection::descending);
}

TEST_F(ProcessList, OnlyOrdinaryProcessesOfOthersAreSignalled) {
  auto list = start();
  struct Case {
    qint64 pid;
    bool signalled;
  };
  const Case cases[] = {
      {0, false}, {1, false}, {kOwnPid, false}, {-5, false}, {(1ll << 32) + 300, false},
      {300, true}};
  for (const Case& c : cases) {
    core.kills.clear();
    QFuture<bool> ended = list->killProcess(c.pid, true);
    ASSERT_TRUE(pumpUntil([&] { return ended.isFinished(); }));
    EXPECT_EQ(ended.result(), c.signalled) << c.pid;
    EXPECT_EQ(core.kills.size(), c.signalled ? 1 : 0) << c.pid;
  }
  EXPECT_EQ(core.kills.value(0), (std::pair<quint32, bool>{300, true}));
}

TEST_F(ProcessList, ASuccessfulEndRereadsTheListAndClearsTheSelection) {
  auto list = start();
  list->selectProcess(300);
  const int before = core.processCalls;
  core.processes.removeAt(1);
  QFuture<bool> ended = list->killProcess(300, false);
  ASSERT_TRUE(pumpUntil([&] { return ended.isFinished(); }));
  EXPECT_TRUE(ended.result());
  EXPECT_EQ(core.processCalls, before + 1);
  EXPECT_EQ(list->state().processes.size(), 2);
  EXPECT_FALSE(list->state().selectedPid.has_value());
}

TEST_F(ProcessList, ARefusedOrFailedEndKeepsTheSelectionAndReadsNothing) {
  auto list = start();
  list->selectProcess(300);
  for (bool failing : {false, true}) {
    core.killAnswer = false;
    core.failKill = failing;
    const int before = core.processCalls;
    QFuture<bool> ended = list->killProcess(300, false);
    ASSERT_TRUE(pumpUntil([&] { return ended.isFinished(); }));
    EXPECT_FALSE(ended.result());
    EXPECT_EQ(core.processCalls, before);
    EXPECT_EQ(list->state().selectedPid, 300);
  }
}

TEST_F(ProcessList, AFailedRefreshKeepsTheListAndTheNextOneClearsTheError) {
  auto list = start();
  list->setSearchQuery(QStringLiteral("ed"));
  core.failProcesses = true;
  QFuture<void> failed = list->refresh();
  ASSERT_TRUE(pumpUntil([&] { return failed.isFinished(); }));
  EXPECT_EQ(list->state().processes.size(), 3);
  EXPECT_EQ(list->state().error, QStringLiteral("no process list"));
  core.failProcesses = false;
  QFuture<void> again = list->refresh();
  ASSERT_TRUE(pumpUntil([&] { return again.isFinished(); }));
  EXPECT_FALSE(list->state().error.has_value());
  EXPECT_EQ(list->state().searchQuery, QStringLiteral("ed"));
}

// The core's first listing has measured no process: a second later the list is read once
// more, so the figures do not wait five seconds; the first listing counts as done only then.
// A first listing with figures is not read again.
TEST_F(ProcessList, AnUnmeasuredFirstListingIsReadAgainASecondLater) {
  core.firstProcesses = {processRecord(1, QStringLiteral("init"), std::nullopt),
                         processRecord(300, QStringLiteral("editor"), std::nullopt, 1 << 20)};
  auto list = std::make_unique<ProcessListNotifier>(core, kOwnPid);
  ASSERT_TRUE(pumpUntil([&] { return !list->state().processes.isEmpty(); }));
  EXPECT_FALSE(anyCpuMeasured(list->state().processes));
  EXPECT_FALSE(list->firstListing().isFinished());
  ASSERT_TRUE(pumpUntil([&] { return list->firstListing().isFinished(); }));
  EXPECT_EQ(core.processCalls, 2);
  EXPECT_EQ(list->state().processes.at(1).cpuPercent, 4.0);

  list.reset();
  core.firstProcesses.reset();
  core.processCalls = 0;
  auto measured = start();
  ASSERT_TRUE(pumpUntil([&] { return measured->firstListing().isFinished(); }));
  EXPECT_EQ(core.processCalls, 1);
}

TEST_F(ProcessList, ALateListAfterTheTabClosedPublishesNothing) {
  core.holdProcesses = true;
  auto list = std::make_unique<ProcessListNotifier>(core, kOwnPid);
  ASSERT_TRUE(core.heldProcesses.waiting());
  int published = 0;
  QObject::connect(list.get(), &ProcessListNotifier::stateChanged, [&] { ++published; });
  list.reset();
  core.heldProcesses.release(core.processes);
  pump();
  EXPECT_EQ(published, 0);
}

// --- background applications ---------------------------------------------------------

class BackgroundApps : public ::testing::Test {
 protected:
  std::unique_ptr<BackgroundAppsNotifier> start() {
    return std::make_unique<BackgroundAppsNotifier>(host, feedback, kOwnPid);
  }
  void settle(QFuture<void> future) {
    ASSERT_TRUE(pumpUntil([&] { return future.isFinished(); }));
  }
  static constexpr qint64 kOwnPid = 4242;
  FakeBackgroundAppsHost host;
  RecordingFeedback feedback;
};

TEST_F(BackgroundApps, MapsBecomeApplicationsLargestMemoryFirst) {
  QVariantMap bare{{QStringLiteral("memoryBytes"), 10}};
  host.apps = {appMap(20, QStringLiteral("Notes"), 100, 12.345, 3599.9), bare,
               appMap(30, QStringLiteral("Sync"), 900)};
  auto apps = start();
  settle(apps->refresh());
  const QList<BackgroundApp>& list = apps->state().apps;
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[0].name, QStringLiteral("Sync"));
  EXPECT_EQ(list[1].uptimeSeconds, 3599);
  EXPECT_DOUBLE_EQ(list[1].cpuPercent, 12.345);
  EXPECT_EQ(list[2].name, QStringLiteral("Unknown"));
  EXPECT_EQ(list[2].pid, 0);
  EXPECT_FALSE(apps->state().isLoading);
}

TEST_F(BackgroundApps, AValueOfTheWrongTypeFailsTheRefreshAndKeepsTheEarlierList) {
  host.apps = {appMap(20, QStringLiteral("Notes"), 100)};
  auto apps = start();
  settle(apps->refresh());
  const QVariant wrong[][2] = {{QStringLiteral("name"), 5},
                               {QStringLiteral("pid"), QStringLiteral("20")},
                               {QStringLiteral("isHidden"), QStringLiteral("yes")},
                               {QStringLiteral("bundleId"), 3}};
  for (const auto& [key, value] : wrong) {
    QVariantMap map = appMap(21, QStringLiteral("Other"), 50);
    map.insert(key.toString(), value);
    host.apps = {map};
    settle(apps->refresh());
    EXPECT_EQ(apps->state().apps.size(), 1) << key.toString().toStdString();
    EXPECT_EQ(apps->state().apps.value(0).name, QStringLiteral("Notes"));
    EXPECT_TRUE(apps->state().error.has_value()) << key.toString().toStdString();
    EXPECT_FALSE(apps->state().isLoading);
  }
}

// Bringing an application to the front that does not come says so, naming a missing program.
TEST_F(BackgroundApps, AnActivationThatFailsIsToldToTheUser) {
  host.apps = {appMap(20, QStringLiteral("Notes"), 100)};
  auto apps = start();
  settle(apps->refresh());
  const struct {
    const char* what;
    bool answer;
    QString missingTool;
    QStringList told;
  } cases[] = {
      {"brought to the front", true, QString(), {}},
      {"refused", false, QString(), {QStringLiteral("Notes|")}},
      {"no wmctrl", false, QStringLiteral("wmctrl"), {QStringLiteral("Notes|wmctrl")}},
  };
  for (const auto& c : cases) {
    feedback.activationFailures.clear();
    host.activateAnswer = c.answer;
    host.missingTool = c.missingTool;
    QFuture<bool> activated = apps->activateApp(20);
    ASSERT_TRUE(pumpUntil([&] { return activated.isFinished(); }));
    EXPECT_EQ(activated.result(), c.answer) << c.what;
    EXPECT_EQ(feedback.activationFailures, c.told) << c.what;
  }
}

TEST_F(BackgroundApps, ASessionThatCannotBeIdentifiedIsToldApart) {
  host.unavailable = true;
  const struct {
    QString code;
    bool sessionUnknown;
  } cases[] = {{QStringLiteral("notAvailable"), false}, {QStringLiteral("sessionUnknown"), true}};
  for (const auto& c : cases) {
    host.unavailableCode = c.code;
    auto apps = start();
    settle(apps->refresh());
    EXPECT_TRUE(apps->state().unavailable) << c.code.toStdString();
    EXPECT_EQ(apps->state().sessionUnknown, c.sessionUnknown) << c.code.toStdString();
  }
}

TEST_F(BackgroundApps, AHostThatCannotTellDropsTheListAndOffersNothingToQuit) {
  host.apps = {appMap(20, QStringLiteral("Notes"), 100), appMap(30, QStringLiteral("Sync"), 900)};
  auto apps = start();
  settle(apps->refresh());
  ASSERT_EQ(apps->state().apps.size(), 2);
  host.unavailable = true;
  settle(apps->refresh());
  EXPECT_TRUE(apps->state().unavailable);
  EXPECT_TRUE(apps->state().apps.isEmpty()) << "the earlier list is not kept on offer";
  EXPECT_FALSE(apps->state().isLoading);
  settle(apps->quitAll());
  EXPECT_TRUE(host.quits.isEmpty());
  EXPECT_TRUE(feedback.activity.isEmpty());
  // Another failure says nothing new about the window list.
  host.unavailable = false;
  host.failList = true;
  settle(apps->refresh());
  EXPECT_TRUE(apps->state().unavailable);
  host.failList = false;
  settle(apps->refresh());
  EXPECT_FALSE(apps->state().unavailable);
  EXPECT_EQ(apps->state().apps.size(), 2);
}

TEST_F(BackgroundApps, QuitAllCountsAndSumsOnlyTheApplicationsThatQuit) {
  host.apps = {appMap(20, QStringLiteral("Notes"), 100), appMap(30, QStringLiteral("Sync"), 900),
               appMap(40, QStringLiteral("Mail"), 500)};
  auto apps = start();
  settle(apps->refresh());
  host.refusing = {30};
  const int reads = host.listCalls;
  settle(apps->quitAll());
  EXPECT_EQ(host.quits.size(), 3);
  for (const auto& [pid, force] : host.quits) EXPECT_FALSE(force) << pid;
  ASSERT_EQ(feedback.activity.size(), 1);
  EXPECT_EQ(feedback.activity[0].code, QStringLiteral("backgroundAppsQuit"));
  EXPECT_EQ(feedback.activity[0].args.value(QStringLiteral("count")).toLongLong(), 2);
  EXPECT_EQ(feedback.activity[0].args.value(QStringLiteral("bytes")).toLongLong(), 600);
  EXPECT_EQ(host.listCalls, reads + 1);
}

TEST_F(BackgroundApps, QuitAllNeverAsksThisApplicationOrTheFirstProcesses) {
  host.apps = {appMap(kOwnPid, QStringLiteral("Tarvo"), 100), appMap(1, QStringLiteral("init"), 9),
               appMap(0, QStringLiteral("Unknown"), 8), appMap(40, QStringLiteral("Mail"), 5)};
  auto apps = start();
  settle(apps->refresh());
  settle(apps->quitAll());
  ASSERT_EQ(host.quits.size(), 1);
  EXPECT_EQ(host.quits[0].first, 40);
}

TEST_F(BackgroundApps, AFailingQuitStopsQuitAllWithoutAskingTheRestOrRereading) {
  host.apps = {appMap(20, QStringLiteral("Notes"), 300), appMap(30, QStringLiteral("Sync"), 200),
               appMap(40, QStringLiteral("Mail"), 100)};
  auto apps = start();
  settle(apps->refresh());
  host.failingQuit = 30;
  const int reads = host.listCalls;
  settle(apps->quitAll());
  EXPECT_EQ(host.quits.size(), 2);
  EXPECT_EQ(host.listCalls, reads);
  // The one that did quit before the failure is still recorded.
  ASSERT_EQ(feedback.activity.size(), 1);
  EXPECT_EQ(feedback.activity[0].args.value(QStringLiteral("count")).toLongLong(), 1);
}

TEST_F(BackgroundApps, OneQuitIsRecordedOnlyWhenTheHostQuitTheApplication) {
  host.apps = {appMap(20, QStringLiteral("Notes"), 300)};
  auto apps = start();
  settle(apps->refresh());
  const BackgroundApp notes = apps->state().apps[0];
  host.refusing = {20};
  QFuture<bool> refused = apps->quitApp(notes, true);
  ASSERT_TRUE(pumpUntil([&] { return refused.isFinished(); }));
  EXPECT_FALSE(refused.result());
  EXPECT_TRUE(feedback.activity.isEmpty());
  host.refusing.clear();
  QFuture<bool> quit = apps->quitApp(notes, true);
  ASSERT_TRUE(pumpUntil([&] { return quit.isFinished(); }));
  EXPECT_TRUE(quit.result());
  EXPECT_EQ(host.quits.back(), (std::pair<qint64, bool>{20, true}));
  ASSERT_EQ(feedback.activity.size(), 1);
  EXPECT_EQ(feedback.activity[0].code, QStringLiteral("backgroundAppQuit"));
}

TEST_F(BackgroundApps, ALateListAfterDisposalPublishesNothing) {
  host.holdList = true;
  auto apps = start();
  apps->refresh();
  int published = 0;
  QObject::connect(apps.get(), &BackgroundAppsNotifier::stateChanged, [&] { ++published; });
  apps.reset();
  host.heldList.release({appMap(20, QStringLiteral("Notes"), 300)});
  pump();
  EXPECT_EQ(published, 0);
}

// --- battery --------------------------------------------------------------------------

TEST(BatteryReading, ABatteryNoBatteryAndAFailureEachPublishTheirState) {
  FakeMonitorCore core;
  core.battery = batteryRecord(76.4, true);
  core.holdBattery = true;
  BatteryNotifier battery(core);
  EXPECT_TRUE(battery.state().isLoading);
  core.holdBattery = false;
  core.heldBattery.release(core.battery);
  ASSERT_TRUE(pumpUntil([&] { return !battery.state().isLoading; }));
  EXPECT_TRUE(battery.state().hasBattery);
  EXPECT_DOUBLE_EQ(battery.state().reading.percent, 76.4);
  EXPECT_TRUE(battery.polling());

  core.battery.reset();
  battery.read();
  ASSERT_TRUE(pumpUntil([&] { return !battery.state().hasBattery; }));
  EXPECT_FALSE(battery.state().error.has_value());

  core.failBattery = true;
  battery.read();
  ASSERT_TRUE(pumpUntil([&] { return battery.state().error.has_value(); }));
  EXPECT_FALSE(battery.state().hasBattery);
  EXPECT_EQ(battery.state().reading, BatteryReading{});
}

class ChargeHistory : public ::testing::Test {
 protected:
  std::unique_ptr<BatteryChargeHistory> history() {
    return std::make_unique<BatteryChargeHistory>(store, core, [this] { return now; });
  }
  static QString stored(const QList<std::pair<QDateTime, double>>& samples) {
    QStringList items;
    for (const auto& [at, percent] : samples) {
      items << QStringLiteral("[%1,%2]").arg(at.toMSecsSinceEpoch()).arg(percent, 0, 'f', 1);
    }
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
  }
  app::testing::MemoryStore store;
  std::shared_ptr<FakeMonitorCore> core = std::make_shared<FakeMonitorCore>();
  QDateTime now = kNoon;
};

TEST_F(ChargeHistory, TheNextSampleKeepsOnlyWhatIsNewerThanADay) {
  store.values[BatteryChargeHistory::kPreferenceKey] =
      stored({{kNoon.addSecs(-(24 * 3600 + 60)), 40.0},
              {kNoon.addSecs(-24 * 3600), 50.0},
              {kNoon.addSecs(-(23 * 3600 + 59 * 60)), 60.0}});
  auto charge = history();
  EXPECT_EQ(charge->read().size(), 1);
  charge->add(87);
  EXPECT_EQ(store.values[BatteryChargeHistory::kPreferenceKey],
            QStringLiteral("[[%1,60.0],[%2,87.0]]")
                .arg(kNoon.addSecs(-(23 * 3600 + 59 * 60)).toMSecsSinceEpoch())
                .arg(kNoon.toMSecsSinceEpoch()));
  // A sample exactly a day old is dropped; a millisecond younger it is kept.
  const QDateTime dayAfterFirst = kNoon.addSecs(60);
  EXPECT_EQ(charge->read(dayAfterFirst).size(), 1);
  EXPECT_EQ(charge->read(dayAfterFirst.addMSecs(-1)).size(), 2);
}

TEST_F(ChargeHistory, AnUnreadableStoredValueReadsAsNoneAndTheNextSampleReplacesIt) {
  const QString bad[] = {QStringLiteral("not json"), QStringLiteral("{\"a\":1}"),
                         QStringLiteral("[[1700000000000.5,50.0]]"),
                         QStringLiteral("[[1700000000000,\"50\"]]"), QStringLiteral("[5]")};
  for (const QString& text : bad) {
    store.values[BatteryChargeHistory::kPreferenceKey] = text;
    auto charge = history();
    EXPECT_TRUE(charge->read().isEmpty()) << text.toStdString();
    charge->add(42.5);
    EXPECT_EQ(store.values[BatteryChargeHistory::kPreferenceKey],
              QStringLiteral("[[%1,42.5]]").arg(kNoon.toMSecsSinceEpoch()))
        << text.toStdString();
  }
}

TEST_F(ChargeHistory, StartSamplesAtOnceAndANoBatteryOrFailedReadingStoresNothing) {
  core->battery = batteryRecord(64);
  auto charge = history();
  charge->start();
  ASSERT_TRUE(pumpUntil([&] { return charge->read().size() == 1; }));
  EXPECT_TRUE(charge->running());
  charge->start();  // a second start neither samples nor restarts
  pump();
  EXPECT_EQ(core->batteryCalls, 1);

  core->battery.reset();
  charge->sample();
  core->failBattery = true;
  charge->sample();
  pump();
  EXPECT_EQ(charge->read().size(), 1);
}

// --- extra readings -------------------------------------------------------------------

TEST(ExtraReadingsHistory, TheGpuHistoryKeepsTheLastHourOfReadingsWithALoad) {
  ExtraReadingsNotifier extra;
  ExtraReadings readings;
  for (int i = 0; i < 721; ++i) {
    readings.gpuLoad = i;
    extra.record(readings);
  }
  ASSERT_EQ(extra.state().gpuHistory.size(), 720);
  EXPECT_EQ(extra.state().gpuHistory.front(), 1);
  readings.gpuLoad.reset();
  readings.adapterWatts = 65;
  extra.record(readings);
  EXPECT_EQ(extra.state().gpuHistory.size(), 720);
  EXPECT_EQ(extra.state().gpuHistory.back(), 720);
  EXPECT_EQ(extra.state().latest, readings);
}

}  // namespace
}  // namespace zt::app::monitor
