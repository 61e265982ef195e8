// The activity log and the health score, against a preference store in memory.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "core/preferences/preference_store.h"
#include "core/records/activity_entry.h"
#include "core/records/activity_notifier.h"
#include "core/records/health_score.h"
#include "l10n/catalogue_fixture.h"
#include "shared/utils/formatters.h"

namespace zt::app::records {
namespace {

using app::testing::catalogue;

const QDateTime kAt = QDateTime::fromMSecsSinceEpoch(1771147200123);

TEST(ActivityEntry, FactoriesSetCodeStatusTypeAndEnglishDescription) {
  const ActivityEntry clear = ActivityEntry::smartScanCompleted(0, kAt);
  EXPECT_EQ(clear.status, ActivityStatus::success);
  EXPECT_EQ(clear.type, ActivityType::scan);
  EXPECT_EQ(clear.description, "Smart Scan completed: all clear");
  EXPECT_EQ(clear.id, "1771147200123");
  EXPECT_EQ(ActivityEntry::smartScanCompleted(3, kAt).status, ActivityStatus::warning);
  EXPECT_EQ(ActivityEntry::auditCompleted(0, kAt).description,
            "Security audit, every check passed");
  EXPECT_EQ(ActivityEntry::auditCompleted(2, kAt).status, ActivityStatus::warning);
  EXPECT_EQ(ActivityEntry::milestone(Milestone::firstScan, kAt).description, "First Smart Scan");
  EXPECT_EQ(ActivityEntry::milestone(Milestone::healthyWeek, kAt).description, "A healthy week");
  EXPECT_EQ(ActivityEntry::milestone(Milestone::audits5, kAt).description, "5 audits run");
  const ActivityEntry dns =
      ActivityEntry::maintenanceCompleted(MaintenanceActionType::flushDns, kAt);
  EXPECT_EQ(dns.args.value("action"), "flushDns");
  EXPECT_TRUE(dns.description.endsWith("completed")) << dns.description.toStdString();
}

TEST(ActivityEntry, IsWordedInTheCurrentLanguageOrByItsDescription) {
  const auto de = catalogue("de");
  const ActivityEntry clean = ActivityEntry::cleanCompleted(1048576, ActivityStatus::success, kAt);
  EXPECT_EQ(clean.text(*de), de->activity_cleanCompleted(formatBytes(1048576)));
  EXPECT_EQ(clean.bytes(), 1048576);

  ActivityEntry old = clean;
  old.code.reset();
  old.description = "Cleaned something long ago";
  EXPECT_EQ(old.text(*de), "Cleaned something long ago");

  ActivityEntry incomplete = clean;
  incomplete.args = {{"bytes", "lots"}};
  EXPECT_EQ(incomplete.text(*de), clean.description);
  EXPECT_EQ(incomplete.bytes(), std::nullopt);
}

TEST(ActivityEntry, SurvivesItsJsonForm) {
  const ActivityEntry entry =
      ActivityEntry::appUninstalled("Editor", 2048, ActivityStatus::warning, kAt);
  const auto back = ActivityEntry::fromJson(entry.toJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id, entry.id);
  EXPECT_EQ(back->timestamp, entry.timestamp);
  EXPECT_EQ(back->status, ActivityStatus::warning);
  EXPECT_EQ(back->description, entry.description);
  EXPECT_EQ(back->text(*catalogue("en")),
            catalogue("en")->activity_appUninstalled("\u2068Editor\u2069", formatBytes(2048)));
  EXPECT_EQ(back->bytes(), 2048);
}

TEST(ActivityEntry, ReadsLooseObjectsWithDefaults) {
  QString error;
  EXPECT_FALSE(ActivityEntry::fromJson(QJsonObject{{"id", "1"}}, &error));
  EXPECT_TRUE(error.startsWith("activity entry without a timestamp: ")) << error.toStdString();
  EXPECT_FALSE(ActivityEntry::fromJson(QJsonObject{{"timestamp", "1000"}}));

  const auto loose = ActivityEntry::fromJson(
      QJsonObject{{"timestamp", 1500.7}, {"type", "nope"}, {"status", 3}, {"args", QJsonArray{}}});
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->id, "1500");
  EXPECT_EQ(loose->type, ActivityType::system);
  EXPECT_EQ(loose->status, ActivityStatus::info);
  EXPECT_EQ(loose->code, std::nullopt);
  EXPECT_TRUE(loose->args.isEmpty());
}

TEST(ActivityNotifier, KeepsTheNewestFiftyAndStoresThem) {
  MemoryPreferenceStore store;
  ActivityNotifier log(store);
  for (int i = 0; i < 51; ++i) log.addActivity(ActivityEntry::auditCompleted(i, kAt.addSecs(i)));
  ASSERT_EQ(log.state().size(), 50);
  EXPECT_EQ(log.state().first().args.value("failed"), 50);
  EXPECT_EQ(log.state().last().args.value("failed"), 1);
  const QJsonArray stored =
      QJsonDocument::fromJson(store.value("activity_log").toString().toUtf8()).array();
  ASSERT_EQ(stored.size(), 50);
  EXPECT_EQ(stored.first().toObject().value("args").toObject().value("failed").toInt(), 50);

  ActivityNotifier reloaded(store);
  EXPECT_EQ(reloaded.state().size(), 50);
  EXPECT_EQ(reloaded.state().first().id, log.state().first().id);
}

TEST(ActivityNotifier, LoadSkipsWhatItCannotRead) {
  MemoryPreferenceStore store;
  store.setValue("activity_log",
                 QString(R"([{"timestamp": 5, "description": "kept"}, {"description": "no time"},
                                          7, {"timestamp": "x"}, {"timestamp": 9, "description": "also"}])"));
  ActivityNotifier log(store);
  ASSERT_EQ(log.state().size(), 2);
  EXPECT_EQ(log.state()[0].description, "kept");
  EXPECT_EQ(log.state()[1].description, "also");

  for (const char* broken : {"not json", "{\"a\": 1}"}) {
    store.setValue("activity_log", QString::fromLatin1(broken));
    EXPECT_TRUE(ActivityNotifier(store).state().isEmpty()) << broken;
  }
}

TEST(HealthScore, LoadsStoredSubScoresCompletedWithTheMissingCategories) {
  MemoryPreferenceStore store;
  store.setValue("health_score", 73);
  store.setValue("health_sub_scores",
                 QString(R"([{"category": "network", "status": "healthy", "metricValue": 12},
                          {"category": "gpu", "status": "bogus"}])"));
  HealthScoreNotifier health(store);
  EXPECT_EQ(health.state().score, 73);
  EXPECT_EQ(health.state().subScores,
            (QList<HealthSubScore>{{HealthCategory::network, HealthStatus::healthy, 12},
                                   {HealthCategory::cleaner, HealthStatus::unknown, 0},
                                   {HealthCategory::security, HealthStatus::unknown, 0},
                                   {HealthCategory::performance, HealthStatus::unknown, 0}}));
}

TEST(HealthScore, UnreadableSubScoresGiveTheDefaults) {
  for (const char* stored : {"not json", "[1, 2]", "{}"}) {
    EXPECT_EQ(decodeSubScores(QString::fromLatin1(stored)), defaultSubScores()) << stored;
  }
  EXPECT_EQ(decodeSubScores(std::nullopt), defaultSubScores());
  MemoryPreferenceStore empty;
  EXPECT_EQ(HealthScoreNotifier(empty).state().score, 0);
}

TEST(HealthScore, UpdateStoresScoreTimeAndSubScores) {
  MemoryPreferenceStore store;
  HealthScoreNotifier health(store, [] { return kAt; });
  const QList<HealthSubScore> subs{{HealthCategory::security, HealthStatus::critical, 3.5}};
  health.updateScore(41, subs);
  EXPECT_EQ(health.state(), (HealthScoreState{41, subs}));
  EXPECT_EQ(store.value("health_score"), QVariant(41));
  EXPECT_EQ(store.value("health_score_last_updated"), QVariant(qint64(1771147200123)));
  EXPECT_EQ(HealthScoreNotifier(store).state().subScores.first(), subs.first());
}

// The settings file hands numbers back as texts; anything that is no whole number reads as 0.
TEST(HealthScore, ReadsTheScoreWhateverFormTheStoreKeptItIn) {
  const struct {
    QVariant stored;
    int score;
  } cases[] = {{QVariant(64), 64},
               {QVariant(QStringLiteral("64")), 64},
               {QVariant(QStringLiteral("high")), 0},
               {QVariant(true), 0},
               {QVariant(), 0}};
  for (const auto& c : cases) {
    MemoryPreferenceStore store;
    if (c.stored.isValid()) store.setValue("health_score", c.stored);
    EXPECT_EQ(HealthScoreNotifier(store).state().score, c.score)
        << c.stored.toString().toStdString();
  }
}

}  // namespace
}  // namespace zt::app::records
