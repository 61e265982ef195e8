// The audit run: one at a time, its records, its failures and results shown from outside.

#include "features/security/state/audit_notifier.h"

#include <gtest/gtest.h>

#include <QPromise>

#include "core/preferences/preference_store.h"
#include "features/security/models/audit_check_builder.h"
#include "l10n/app_localizations.h"
#include "security_audit/fakes.h"
#include "support/bridge_test_support.h"

namespace zt::app::security {
namespace {

using testing::FakeAuditFeedback;
using zt::app::testing::settle;

AuditCheckData checkOf(quint8 status) {
  return auditCheck({QStringLiteral("c"), QStringLiteral("C"), QString(), 1}, status,
                    {QStringLiteral("on"), {}, QStringLiteral("On")});
}

SecurityAuditData auditOf(QList<quint8> statuses, quint32 score) {
  QList<AuditCheckData> checks;
  for (quint8 status : statuses) checks.append(checkOf(status));
  return SecurityAuditData(checks, score);
}

class AuditNotifierTest : public ::testing::Test {
 protected:
  AuditNotifierTest() {
    notifier = std::make_unique<AuditNotifier>(
        [this] {
          ++runs;
          promise = std::make_shared<QPromise<SecurityAuditData>>();
          promise->start();
          return promise->future();
        },
        feedbackHandle, history);
  }
  void finish(const SecurityAuditData& result) {
    promise->addResult(result);
    promise->finish();
  }
  void failRun() {
    promise->setException(std::make_exception_ptr(std::runtime_error("core gone")));
    promise->finish();
  }
  QString lastToast() {
    return feedback.toasts.last()(*lookupAppLocalizations(QStringLiteral("en")));
  }

  MemoryPreferenceStore store;
  AuditHistoryNotifier history{store};
  std::shared_ptr<FakeAuditFeedback> feedbackHandle = std::make_shared<FakeAuditFeedback>();
  FakeAuditFeedback& feedback = *feedbackHandle;
  std::shared_ptr<QPromise<SecurityAuditData>> promise;
  int runs = 0;
  std::unique_ptr<AuditNotifier> notifier;
};

TEST_F(AuditNotifierTest, RunsOnceAndRecordsTheResult) {
  const QFuture<void> first = notifier->runAudit();
  const QFuture<void> second = notifier->runAudit();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(second.isFinished());
  EXPECT_EQ(notifier->state().status, AuditStatus::scanning);

  finish(auditOf({0, 1, 2}, 40));
  ASSERT_TRUE(settle(first));
  EXPECT_EQ(notifier->state().status, AuditStatus::complete);
  EXPECT_EQ(notifier->state().result->score(), 40u);
  EXPECT_EQ(feedback.events,
            (QStringList{"activity 2", "mission", "health 2", "sound close", "toast warning"}));
  EXPECT_EQ(lastToast(), QStringLiteral("Security audit: 2 issues found (score 40/100)"));
  ASSERT_EQ(history.state().size(), 1);
  EXPECT_EQ(history.state().first().score, 40);
}

TEST_F(AuditNotifierTest, PassingAuditToastsSuccess) {
  const QFuture<void> run = notifier->runAudit();
  finish(auditOf({0, 0}, 100));
  ASSERT_TRUE(settle(run));
  EXPECT_TRUE(feedback.events.contains(QStringLiteral("health 0")));
  EXPECT_EQ(lastToast(), QStringLiteral("Security audit passed (score 100/100)"));
}

TEST_F(AuditNotifierTest, OneIssueIsSingular) {
  const QFuture<void> run = notifier->runAudit();
  finish(auditOf({1}, 50));
  ASSERT_TRUE(settle(run));
  EXPECT_EQ(lastToast(), QStringLiteral("Security audit: 1 issue found (score 50/100)"));
}

struct FailureCase {
  const char* name;
  bool throwInRunner;
};

class AuditFailureTest : public AuditNotifierTest,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AuditFailureTest, FailedAuditIsNeitherHealthyNorCompleted) {
  const QFuture<void> earlier = notifier->runAudit();
  finish(auditOf({0}, 100));
  ASSERT_TRUE(settle(earlier));
  feedback.events.clear();

  const QFuture<void> run = notifier->runAudit();
  EXPECT_TRUE(notifier->state().result.has_value());  // the last result stays while it runs
  if (GetParam().throwInRunner) {
    failRun();
  } else {
    finish(SecurityAuditData({}, 0));  // an audit that answered nothing did not run
  }
  ASSERT_TRUE(settle(run));
  EXPECT_EQ(notifier->state().status, AuditStatus::error);
  EXPECT_FALSE(notifier->state().result.has_value());
  EXPECT_TRUE(notifier->state().error.has_value());
  EXPECT_EQ(feedback.events, (QStringList{"Audit failed", "sound attention", "toast error"}));
  EXPECT_EQ(lastToast(), QStringLiteral("Security audit failed"));
  EXPECT_EQ(history.state().size(), 1);  // only the earlier, completed audit
}

INSTANTIATE_TEST_SUITE_P(Ways, AuditFailureTest,
                         ::testing::Values(FailureCase{"runnerFails", true},
                                           FailureCase{"noChecks", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AuditNotifierTest, ShowResultWaitsForNoRunAndRecordsNothing) {
  notifier->showResult(auditOf({2}, 0));
  EXPECT_EQ(notifier->state().status, AuditStatus::complete);
  const QFuture<void> run = notifier->runAudit();
  notifier->showResult(auditOf({0}, 100));
  EXPECT_EQ(notifier->state().status, AuditStatus::scanning);
  EXPECT_EQ(notifier->state().result->score(), 0u);
  finish(auditOf({1}, 50));
  ASSERT_TRUE(settle(run));
  notifier->showResult(auditOf({0}, 100));
  EXPECT_EQ(notifier->state().result->score(), 100u);
  EXPECT_EQ(history.state().size(), 1);
  EXPECT_EQ(feedback.events.count(QStringLiteral("mission")), 1);
}

TEST_F(AuditNotifierTest, NotifierGoneBeforeTheResultIsSafe) {
  const QFuture<void> run = notifier->runAudit();
  notifier.reset();
  finish(auditOf({0}, 100));
  ASSERT_TRUE(settle(run));
  EXPECT_TRUE(feedback.events.isEmpty());
}

}  // namespace
}  // namespace zt::app::security
