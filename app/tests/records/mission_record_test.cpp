// The mission record: weeks, streaks, milestones and its file in a temporary folder.

#include "core/records/mission_record.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "core/preferences/preference_store.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "support/bridge_test_support.h"

namespace zt::app::records {
namespace {

using app::testing::LogCapture;

TEST(MissionRecord, IsoWeeksFollowTheWeekDate) {
  EXPECT_EQ(isoWeekText(QDate(2026, 2, 15)), "2026-W07");
  EXPECT_EQ(isoWeekText(QDate(2024, 12, 31)), "2025-W01");
  EXPECT_EQ(isoWeekText(QDate(2021, 1, 1)), "2020-W53");
  EXPECT_EQ(weekStart("2026-W07"), QDate(2026, 2, 9));
  EXPECT_EQ(weekStart("2020-W53"), QDate(2020, 12, 28));
  EXPECT_EQ(weekStart("2026-7"), std::nullopt);
}

TEST(MissionRecord, LongestStreakCountsConsecutiveWeeks) {
  MissionRecord record;
  record.healthyWeeks = {"2026-W05", "2026-W01", "2026-W02", "2026-W04", "2026-W06", "junk"};
  EXPECT_EQ(record.longestStreak(), 3);
  record.healthyWeeks = {"2020-W53", "2021-W01"};
  EXPECT_EQ(record.longestStreak(), 2);
  record.healthyWeeks.clear();
  EXPECT_EQ(record.longestStreak(), 0);
}

TEST(MissionRecord, ReadsLooseJson) {
  const auto document =
      QJsonDocument::fromJson(R"({"version": 9, "enabled": "no", "reclaimedBytes": 1.5,
      "scansRun": 3, "healthyWeeks": ["2026-W02", 4], "milestones": {"firstScan": "2026-01-01",
      "bogus": "2026-01-02", "firstClean": 3}})");
  const MissionRecord record = MissionRecord::fromJson(document.object());
  EXPECT_TRUE(record.enabled);
  EXPECT_EQ(record.reclaimedBytes, 0);
  EXPECT_EQ(record.scansRun, 3);
  EXPECT_EQ(record.healthyWeeks, QSet<QString>{"2026-W02"});
  EXPECT_EQ(record.milestones, (QMap<Milestone, QString>{{Milestone::firstScan, "2026-01-01"}}));
}

class MissionRecordFile : public ::testing::Test {
 protected:
  QString path() const { return QDir(dir.path()).filePath("data/mission_record.json"); }
  QJsonObject written() const {
    QFile file(path());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
  }
  std::unique_ptr<MissionRecordNotifier> notifier() {
    return std::make_unique<MissionRecordNotifier>(path(), &activity, [this] { return now; });
  }

  QTemporaryDir dir;
  MemoryPreferenceStore store;
  ActivityNotifier activity{store};
  QDateTime now{QDate(2026, 2, 15), QTime(10, 0)};
};

TEST_F(MissionRecordFile, AwardsOneMilestonePerDay) {
  auto mission = notifier();
  mission->recordScan(true);
  EXPECT_EQ(mission->state().scansRun, 1);
  EXPECT_EQ(mission->state().healthyWeeks, QSet<QString>{"2026-W07"});
  EXPECT_EQ(mission->state().milestones,
            (QMap<Milestone, QString>{{Milestone::firstScan, "2026-02-15"}}));
  ASSERT_EQ(activity.state().size(), 1);
  EXPECT_EQ(activity.state().first().args.value("milestone"), "firstScan");

  mission->recordScan(true);
  EXPECT_EQ(mission->state().milestones.size(), 1);
  EXPECT_EQ(activity.state().size(), 1);

  now = now.addDays(1);
  mission->recordAudit();
  EXPECT_EQ(mission->state().milestones.value(Milestone::healthyWeek), "2026-02-16");
  EXPECT_EQ(activity.state().size(), 2);
}

TEST_F(MissionRecordFile, WritesSortedWeeksAndReloadsThem) {
  auto mission = notifier();
  for (const QDate day : {QDate(2026, 3, 2), QDate(2026, 1, 5), QDate(2026, 2, 2)}) {
    now = QDateTime(day, QTime(9, 0));
    mission->recordScan(true);
  }
  mission->recordClean(0);
  mission->recordClean(-5);
  mission->recordClean(4096);
  const QJsonObject file = written();
  EXPECT_EQ(file.keys().size(), 8);
  EXPECT_EQ(file.value("version").toInt(), 1);
  EXPECT_EQ(file.value("healthyWeeks").toVariant(),
            (QVariantList{"2026-W02", "2026-W06", "2026-W10"}));
  EXPECT_EQ(file.value("cleansRun").toInt(), 3);
  EXPECT_EQ(file.value("reclaimedBytes").toInt(), 4096);
  EXPECT_EQ(notifier()->state(), mission->state());
}

TEST_F(MissionRecordFile, DisabledCountingTouchesNothing) {
  auto mission = notifier();
  mission->setEnabled(false);
  const QJsonObject before = written();
  mission->recordAudit();
  mission->recordScan(true);
  EXPECT_EQ(written(), before);
  EXPECT_EQ(mission->state().auditsRun, 0);
  EXPECT_FALSE(written().value("enabled").toBool());

  mission->reset();
  EXPECT_FALSE(mission->state().enabled);
}

TEST_F(MissionRecordFile, KeepsAnUnreadableFileAside) {
  QDir().mkpath(QFileInfo(path()).absolutePath());
  QFile broken(path());
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("{ not json");
  broken.close();

  LogCapture log;
  auto mission = notifier();
  EXPECT_EQ(mission->state(), MissionRecord{});
  ASSERT_EQ(log.lines.size(), 1);
  EXPECT_TRUE(
      log.lines.first().startsWith("WARNING [MissionRecord] Mission record unreadable, reset: "));
  const QStringList kept =
      QDir(QFileInfo(path()).absolutePath()).entryList({"mission_record.json.unreadable-*"});
  ASSERT_EQ(kept.size(), 1);
  QFile aside(QFileInfo(path()).absolutePath() + "/" + kept.first());
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_EQ(aside.readAll(), "{ not json");

  mission->recordAudit();
  EXPECT_EQ(written().value("auditsRun").toInt(), 1);
}

TEST_F(MissionRecordFile, AFailedWriteIsLoggedAndTheStateStillPublished) {
  QFile blocker(QDir(dir.path()).filePath("data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();
  LogCapture log;
  auto mission = notifier();
  mission->recordAudit();
  EXPECT_EQ(mission->state().auditsRun, 1);
  ASSERT_FALSE(log.lines.isEmpty());
  EXPECT_TRUE(log.lines.first().startsWith("WARNING [MissionRecord] Mission record not saved: "));
}

TEST(MissionRecordMemory, WithoutADataFolderTheRecordLivesInMemory) {
  EXPECT_EQ(missionRecordFile(std::nullopt), std::nullopt);
  MissionRecordNotifier mission(std::nullopt, nullptr);
  mission.recordClean(10);
  EXPECT_EQ(mission.state().reclaimedBytes, 10);
}

}  // namespace
}  // namespace zt::app::records
