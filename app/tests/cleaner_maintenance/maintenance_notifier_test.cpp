#include "features/cleaner/state/maintenance_notifier.h"

#include <gtest/gtest.h>

#include "cleaner_maintenance/fakes.h"
#include "core/preferences/preference_store.h"
#include "l10n/catalogue_fixture.h"
#include "support/qt_test_main.h"

namespace zt::app::cleaner {
namespace {

using namespace std::chrono_literals;
using app::testing::catalogue;
using enum MaintenanceActionType;
using testing::FakeAlarmClock;
using testing::FakeMaintenanceChannel;
using testing::settle;

const QString kPlatform = QStringLiteral("macos");

QVariantMap reply(bool success, const QString& code, const QString& message) {
  return {{"success", success}, {"code", code}, {"message", message}};
}

class MaintenanceFlow : public ::testing::Test {
 protected:
  std::unique_ptr<MaintenanceNotifier> make() {
    return std::make_unique<MaintenanceNotifier>(
        MaintenanceNotifier::Services{channel, clock, store,
                                      [this](MaintenanceActionType action, const QDateTime& at) {
                                        activities.push_back({action, at});
                                      },
                                      [this] { ++sizeChanges; }});
  }
  MaintenanceActionState stateOf(MaintenanceActionType action) const {
    return notifier->state().actionState(action);
  }

  FakeMaintenanceChannel channel;
  FakeAlarmClock clock;
  MemoryPreferenceStore store;
  std::vector<std::pair<MaintenanceActionType, QDateTime>> activities;
  int sizeChanges = 0;
  std::unique_ptr<MaintenanceNotifier> notifier = make();
  std::unique_ptr<AppLocalizations> en = catalogue("en");
};

TEST_F(MaintenanceFlow, ASuccessShowsItsReplyForThreeSecondsThenTheLastRunWhichSurvivesARestart) {
  notifier->runAction(flushDns);
  EXPECT_EQ(stateOf(flushDns).status, ActionStatus::running);
  EXPECT_EQ(channel.calls, QStringList{"flush_dns"});
  clock.advance(10s);
  channel.reply("flush_dns", reply(true, " dnsFlushed ", "DNS cache flushed successfully"));
  settle();
  const MaintenanceActionState done = stateOf(flushDns);
  EXPECT_EQ(done.status, ActionStatus::success);
  EXPECT_EQ(done.resultText(*en, kPlatform), QStringLiteral("DNS cache flushed"));
  EXPECT_EQ(done.lastRun, clock.now());
  EXPECT_EQ(store.value("maintenance_last_run_flush_dns").toLongLong(),
            clock.now().toMSecsSinceEpoch());
  ASSERT_EQ(activities.size(), 1u);
  EXPECT_EQ(activities[0].first, flushDns);
  EXPECT_EQ(sizeChanges, 0);

  clock.advance(2999ms);
  EXPECT_EQ(stateOf(flushDns).status, ActionStatus::success);
  clock.advance(1ms);
  EXPECT_EQ(stateOf(flushDns).status, ActionStatus::idle);
  EXPECT_EQ(stateOf(flushDns).lastRun, done.lastRun);

  notifier = make();  // the next start of the application
  EXPECT_EQ(stateOf(flushDns).status, ActionStatus::idle);
  EXPECT_EQ(stateOf(flushDns).lastRun, done.lastRun);
  EXPECT_FALSE(stateOf(purgeRam).lastRun.has_value());
}

TEST_F(MaintenanceFlow, ARunIsGivenUpAfterItsTimeOutAndItsLateReplyIsDropped) {
  struct Case {
    MaintenanceActionType action;
    std::chrono::seconds limit;
    const char* text;
  } cases[] = {
      {rebuildSpotlight, 7200s,
       "Rebuild Spotlight Index did not finish within 120 minutes and was given up on. It may "
       "still be running in the background."},
      {flushDns, 300s,
       "Flush DNS Cache did not finish within 5 minutes and was given up on. It may still be "
       "running in the background."},
  };
  for (const Case& c : cases) {
    const QString id = maintenanceWireId(c.action);
    notifier->runAction(c.action);
    ASSERT_EQ(clock.delays.back(), std::chrono::milliseconds(c.limit)) << id.toStdString();
    clock.advance(c.limit - 1s);
    EXPECT_EQ(stateOf(c.action).status, ActionStatus::running);
    clock.advance(1s);
    const MaintenanceActionState given = stateOf(c.action);
    EXPECT_EQ(given.status, ActionStatus::error);
    EXPECT_EQ(given.errorText(*en, c.action, kPlatform), QString::fromUtf8(c.text));
    channel.reply(id, reply(true, "done", "late"));
    settle();
    EXPECT_EQ(stateOf(c.action), given);  // the late reply changes nothing
    clock.advance(1h);
    EXPECT_EQ(stateOf(c.action).status, ActionStatus::error);  // an error stays
  }
  EXPECT_TRUE(activities.empty());
  EXPECT_FALSE(store.contains("maintenance_last_run_flush_dns"));
}

TEST_F(MaintenanceFlow, FailuresKeepThePreviousLastRunAndStayUntilTheNextRun) {
  store.setValue("maintenance_last_run_empty_trash", qint64(1700000000000));
  notifier = make();
  const auto lastRun = stateOf(emptyTrash).lastRun;
  ASSERT_TRUE(lastRun.has_value());
  struct Case {
    const char* name;
    std::function<void()> answer;
    const char* text;
  } cases[] = {
      {"no handler",
       [&] { channel.reply("empty_trash", reply(false, "notAvailable", "Not available")); },
       "Not available on this platform"},
      {"no response",
       [&] { channel.reply("empty_trash", reply(false, "noResponse", "No response")); },
       "No response from the system"},
      {"cancelled prompt",
       [&] { channel.reply("empty_trash", reply(false, "cancelledByUser", "cancelled")); },
       "Cancelled by the user"},
      {"unknown code", [&] { channel.reply("empty_trash", reply(false, "odd", " disk busy ")); },
       "disk busy"},
      {"channel error", [&] { channel.fail("empty_trash", "channel closed"); },
       "Failed: channel closed"},
      {"malformed reply",
       [&] {
         channel.reply("empty_trash", {{"success", "yes"}, {"code", "done"}});
       },
       "Failed: malformed reply from the system"},
  };
  for (const Case& c : cases) {
    notifier->runAction(emptyTrash);
    c.answer();
    settle();
    const MaintenanceActionState failed = stateOf(emptyTrash);
    EXPECT_EQ(failed.status, ActionStatus::error) << c.name;
    EXPECT_EQ(failed.lastRun, lastRun) << c.name;
    EXPECT_EQ(failed.errorText(*en, emptyTrash, kPlatform), QString::fromUtf8(c.text)) << c.name;
    clock.advance(10s);
    EXPECT_EQ(stateOf(emptyTrash).status, ActionStatus::error) << c.name;
  }
  EXPECT_EQ(store.value("maintenance_last_run_empty_trash").toLongLong(), 1700000000000);
  EXPECT_TRUE(activities.empty());
}

TEST_F(MaintenanceFlow, ARunningActionIsNotStartedAgainButOthersRunBesideIt) {
  notifier->runAction(trimSsd);
  notifier->runAction(trimSsd);
  notifier->runAction(dropCaches);
  EXPECT_EQ(channel.calls, (QStringList{"trim_ssd", "drop_caches"}));
  channel.reply("drop_caches", reply(true, "pageCacheDropped", "ok"));
  settle();
  EXPECT_EQ(stateOf(dropCaches).status, ActionStatus::success);
  EXPECT_EQ(stateOf(trimSsd).status, ActionStatus::running);
}

TEST_F(MaintenanceFlow, ThePackageActionsHaveTheirSizesMeasuredAgain) {
  for (MaintenanceActionType action : {cleanPackageCache, removeOldSnaps, clearJournalLogs}) {
    notifier->runAction(action);
    channel.reply(maintenanceWireId(action), reply(true, "done", ""));
    settle();
  }
  EXPECT_EQ(sizeChanges, 2);
}

TEST_F(MaintenanceFlow, DisposalWhileRunningLeavesNoTimerAndWritesNothing) {
  notifier->runAction(flushDns);
  notifier->runAction(clearClipboard);
  channel.reply("clear_clipboard", reply(true, "clipboardCleared", ""));
  settle();
  ASSERT_GT(clock.live(), 0);
  notifier.reset();
  EXPECT_EQ(clock.live(), 0);
  channel.reply("flush_dns", reply(true, "dnsFlushed", ""));
  settle();
  EXPECT_FALSE(store.contains("maintenance_last_run_flush_dns"));
}

// On Linux the core empties the Trash, every trash folder the moves fill; the host runs the
// rest. Its answer reads "Trash emptied" only when no trash folder stayed, else it names them.
TEST_F(MaintenanceFlow, TheCoreEmptiesTheTrashAndSaysWhichStayed) {
  auto host = std::make_unique<FakeMaintenanceChannel>();
  FakeMaintenanceChannel& hostChannel = *host;
  hostChannel.refusals = {{"empty_trash", reply(false, "notAvailable", "Not available")},
                          {"reset_dock", reply(false, "notAvailable", "Not available")}};
  std::optional<EmptyTrashData> answer;
  int emptied = 0;
  CoreTrashMaintenanceChannel channel(std::move(host), [&] {
    ++emptied;
    return QtFuture::makeReadyFuture(*answer);
  });
  QFuture<QVariantMap> refusals = channel.checkActions();
  settle();
  EXPECT_EQ(refusals.result().keys(), QStringList{"reset_dock"});
  channel.runAction("clear_clipboard");
  EXPECT_EQ(hostChannel.calls, QStringList{"clear_clipboard"});

  const auto en = catalogue("en");
  const auto de = catalogue("de");
  const struct {
    EmptyTrashData emptied;
    bool success;
    QString english;
    QString german;
  } cases[] = {
      {EmptyTrashData(9, {"/h/Trash/files/a", "/v/.Trash-1000/files/b"}, {}, {}, {}), true,
       "Trash emptied: 9 B freed", "Papierkorb geleert: 9 B freigegeben"},
      {EmptyTrashData(0, {}, {}, {}, {}), true, "Trash already empty", "Papierkorb bereits leer"},
      {EmptyTrashData(2048, {"/h/Trash/files/a"},
                      {"/v/.Trash-1000/files is a link or not a folder: nothing in it was removed"},
                      {"/v/.Trash-1000"}, {"linkOrNotFolder"}),
       false,
       "Not emptied: /v/.Trash-1000 is a link or not a folder, so nothing in it was removed. "
       "2.0 KB freed.",
       "Nicht geleert: /v/.Trash-1000 ist eine Verknüpfung oder kein Ordner, daher wurde nichts "
       "darin entfernt. 2.0 KB freigegeben."},
      {EmptyTrashData(0, {}, {"/h/Trash/files/a: Device or resource busy"}, {"/h/Trash"},
                      {"entriesLeft"}),
       false,
       "Not emptied entirely: some items in /h/Trash could not be removed. The Tarvo log names "
       "each.",
       "Nicht vollständig geleert: Einige Elemente in /h/Trash ließen sich nicht entfernen. Das "
       "Tarvo-Protokoll nennt jedes."},
      {EmptyTrashData(0, {}, {"Task panicked"}, {}, {}), false,
       "The Trash could not be emptied. The Tarvo log has the reason.",
       "Der Papierkorb ließ sich nicht leeren. Das Tarvo-Protokoll nennt den Grund."},
  };
  for (const auto& c : cases) {
    answer = c.emptied;
    QFuture<QVariantMap> run = channel.runAction("empty_trash");
    settle();
    const QVariantMap map = run.result();
    EXPECT_EQ(map.value("success").toBool(), c.success);
    const auto result = MaintenanceResult::fromMap(map);
    ASSERT_TRUE(result);
    // A path in the sentence may break after each '/' (a zero-width space there).
    const auto read = [](const std::optional<QString>& text) {
      return text.value_or(QString()).remove(QChar(0x200B));
    };
    EXPECT_EQ(read(result->text(*en, QStringLiteral("linux"))), c.english);
    EXPECT_EQ(read(result->text(*de, QStringLiteral("linux"))), c.german);
  }
  EXPECT_EQ(emptied, 5);
  EXPECT_EQ(hostChannel.calls, QStringList{"clear_clipboard"});  // the host emptied nothing
}

}  // namespace
}  // namespace zt::app::cleaner
