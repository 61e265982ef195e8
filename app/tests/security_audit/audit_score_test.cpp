// The audit score, the projection and the stored history.

#include "features/security/models/audit_score.h"

#include <gtest/gtest.h>

#include "core/preferences/preference_store.h"
#include "features/security/models/audit_check_builder.h"
#include "features/security/models/audit_history.h"
#include "features/security/state/audit_history_notifier.h"

namespace zt::app::security {
namespace {

AuditCheckData checkOf(quint8 severity, quint8 status, const char* id = "c") {
  return auditCheck({QString::fromLatin1(id), QStringLiteral("Name"), QString(), severity}, status,
                    {QStringLiteral("raw"), {QStringLiteral("x")}, QStringLiteral("x")},
                    status == 0 ? std::nullopt : std::optional<QString>(QStringLiteral("fix")));
}

struct ScoreCase {
  const char* name;
  std::vector<std::pair<quint8, quint8>> checks;  // severity, status
  int score;
};

class AuditScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(AuditScoreTest, WeighsBySeverityAndStatus) {
  QList<AuditCheckData> checks;
  for (const auto& [severity, status] : GetParam().checks) checks.append(checkOf(severity, status));
  EXPECT_EQ(auditScore(checks), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AuditScoreTest,
    ::testing::Values(ScoreCase{"empty", {}, 0}, ScoreCase{"oneCriticalWarning", {{2, 1}}, 50},
                      ScoreCase{"workedExample", {{2, 0}, {1, 1}, {0, 2}}, 60},
                      ScoreCase{"importantWarningRoundsUp", {{1, 1}}, 47},
                      ScoreCase{"advisoryWarning", {{0, 1}}, 50},
                      ScoreCase{"unknownStatusEarnsNothing", {{2, 0}, {2, 7}}, 50},
                      ScoreCase{"unknownSeverityWeighsTen", {{9, 0}, {2, 2}}, 33},
                      ScoreCase{"windowsAllWarnings",
                                {{2, 1}, {2, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}, {1, 1}, {2, 1}},
                                49}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectedAuditScore, ReplacesOnlyTheCheckAtItsPlace) {
  // Two equal records: fixing the second leaves the first as it was.
  const QList<AuditCheckData> checks = {checkOf(2, 2), checkOf(2, 2), checkOf(1, 0)};
  EXPECT_EQ(auditScore(checks), 27);
  EXPECT_EQ(projectedAuditScore(checks, 1), 64);
  EXPECT_EQ(projectedAuditScore(checks, 7), 27);
  EXPECT_EQ(projectedAuditScore(checks, -1), 27);
  const AuditCheckData fixed = passedCopy(checks[0]);
  EXPECT_EQ(fixed.status(), 0);
  EXPECT_FALSE(fixed.fixAction().has_value());
  EXPECT_EQ(fixed.valueCode(), checks[0].valueCode());
}

TEST(IssueCount, WarningsCountAsIssues) {
  EXPECT_EQ(issueCount({checkOf(0, 0), checkOf(1, 1), checkOf(2, 2)}), 2);
  EXPECT_EQ(issueCount({}), 0);
}

// ---- history ----------------------------------------------------------------------------

TEST(AuditHistoryCodec, WritesLocalTimeWithMilliseconds) {
  const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
  EXPECT_EQ(encodeAuditHistory({{at, 71}}),
            QStringLiteral(R"([{"at":"2026-03-04T05:06:07.089","score":71}])"));
  EXPECT_EQ(decodeAuditHistory(encodeAuditHistory({{at, 71}})),
            (QList<AuditHistoryEntry>{{at, 71}}));
}

struct StoredCase {
  const char* name;
  std::optional<const char*> stored;
  qsizetype entries;
};

class StoredHistoryTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredHistoryTest, ReadsAllOrNothing) {
  std::optional<QString> stored;
  if (GetParam().stored) stored = QString::fromUtf8(*GetParam().stored);
  EXPECT_EQ(decodeAuditHistory(stored).size(), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredHistoryTest,
    ::testing::Values(
        StoredCase{"absent", std::nullopt, 0}, StoredCase{"emptyArray", "[]", 0},
        StoredCase{
            "two",
            R"([{"at":"2026-01-01T10:00:00.000","score":50},{"at":"2026-01-02T10:00:00.123456","score":60.9}])",
            2},
        StoredCase{
            "scoreAsText",
            R"([{"at":"2026-01-01T10:00:00.000","score":50},{"at":"2026-01-02T10:00:00.000","score":"60"}])",
            0},
        StoredCase{"badDate", R"([{"at":"yesterday","score":50}])", 0},
        StoredCase{"notAnObject", R"([1])", 0}, StoredCase{"notJson", "{[", 0},
        StoredCase{"object", R"({"at":"2026-01-01T10:00:00.000","score":1})", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AuditHistoryNotifier, KeepsTheLastTwelveOldestFirst) {
  MemoryPreferenceStore store;
  QDateTime now(QDate(2026, 5, 1), QTime(9, 0));
  AuditHistoryNotifier history(store, [&] { return now; });
  for (int score = 1; score <= 13; ++score) {
    history.record(score);
    now = now.addDays(1);
  }
  ASSERT_EQ(history.state().size(), 12);
  EXPECT_EQ(history.state().first().score, 2);
  EXPECT_EQ(history.state().last().score, 13);
  EXPECT_EQ(history.state().last().at, QDateTime(QDate(2026, 5, 13), QTime(9, 0)));
  // The stored list is read back by the next run.
  AuditHistoryNotifier reread(store);
  EXPECT_EQ(reread.state(), history.state());
}

TEST(AuditHistoryNotifier, UnreadableStoreStartsEmptyAndIsOverwritten) {
  MemoryPreferenceStore store;
  store.setValue(AuditHistoryNotifier::kKey, QStringLiteral("[{\"score\":3}]"));
  AuditHistoryNotifier history(store);
  EXPECT_TRUE(history.state().isEmpty());
  history.record(80);
  EXPECT_EQ(decodeAuditHistory(store.value(AuditHistoryNotifier::kKey).toString()).size(), 1);
}

}  // namespace
}  // namespace zt::app::security
