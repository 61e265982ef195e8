// The privacy list, the malware scan and the integrity baseline against a fake core.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "fake_security_core.h"
#include "features/security/state/integrity_notifier.h"
#include "features/security/state/malware_scan_notifier.h"
#include "features/security/state/privacy_notifier.h"
#include "support/view_driver.h"

namespace zt::app::security {
namespace {

using testing::FakeSecurityCore;

void settle(const QFuture<void>& future) {
  EXPECT_TRUE(zt::test::pumpUntil([&] { return future.isFinished(); }));
}

EnvironmentReader environmentOf(QHash<QString, QString> values) {
  return [values](const char* name) -> std::optional<QString> {
    const auto found = values.constFind(QString::fromLatin1(name));
    if (found == values.constEnd()) return std::nullopt;
    return *found;
  };
}

MalwareScanResultData resultWith(int threats) {
  QList<ThreatData> list;
  for (int i = 0; i < threats; ++i) list << ThreatData("/t" + QString::number(i), "n", 1, "d");
  return MalwareScanResultData(40, list, 1500);
}

TEST(PrivacyNotifier, LoadsOnceAtATimeAndAFailureEmptiesTheList) {
  FakeSecurityCore core;
  PrivacyNotifier notifier(core);
  QFuture<void> first = notifier.loadPermissions();
  notifier.loadPermissions();
  EXPECT_EQ(core.privacyCalls, 1);
  EXPECT_EQ(notifier.state().status, PrivacyStatus::loading);
  core.privacy.finish({PrivacyPermissionData("kTCCServiceCamera", "Camera", {})});
  settle(first);
  EXPECT_EQ(notifier.state().status, PrivacyStatus::complete);
  EXPECT_EQ(notifier.state().permissions.size(), 1);

  core.privacy = {};
  QFuture<void> second = notifier.loadPermissions();
  EXPECT_EQ(notifier.state().permissions.size(), 1);  // kept while loading
  core.privacy.fail("no access");
  settle(second);
  EXPECT_EQ(notifier.state().status, PrivacyStatus::error);
  EXPECT_TRUE(notifier.state().permissions.isEmpty());
  EXPECT_TRUE(notifier.state().error->contains("no access"));
}

class MalwareScan : public ::testing::Test {
 protected:
  FakeSecurityCore core;
  QList<int> healthUpdates;
  MalwareScanNotifier notifier{core, [this](int threats) { healthUpdates << threats; },
                               environmentOf({{"HOME", "/home/ann"}})};
};

TEST(MalwareScanPaths, ChoosingAndDeduplicatingFolders) {
  EXPECT_EQ(defaultQuickPaths(environmentOf({{"USER", "ann"}})),
            (QStringList{"/home/ann/Downloads", "/tmp", "/home/ann/Library/LaunchAgents"}));
  EXPECT_EQ(scanHomeFolder(environmentOf({})), QStringLiteral("/home/unknown"));
  const auto env = environmentOf({{"HOME", "/h"}});
  EXPECT_EQ(scanPathsFor(MalwareScanType::custom, {}, env), defaultQuickPaths(env));
  EXPECT_EQ(scanPathsFor(MalwareScanType::custom, {"/a"}, env), QStringList{"/a"});
  EXPECT_EQ(scanPathsFor(MalwareScanType::full, {"/a"}, env).size(), 9);

  QTemporaryDir temp;
  const QString real = temp.filePath("real");
  QDir().mkpath(real);
  ASSERT_TRUE(QFile::link(real, temp.filePath("alias")));
  EXPECT_EQ(dedupeScanPaths(
                {temp.filePath("alias"), real, temp.filePath("missing"), temp.filePath("missing")}),
            (QStringList{temp.filePath("alias"), temp.filePath("missing")}));
}

TEST_F(MalwareScan, AScanCompletesAndSetsTheSecurityHealth) {
  notifier.setScanType(MalwareScanType::custom);
  QFuture<void> run = notifier.runScan();
  notifier.runScan();  // ignored while scanning
  ASSERT_EQ(core.scans.size(), 1u);
  EXPECT_EQ(core.scannedPaths[0],
            (QStringList{"/home/ann/Downloads", "/tmp", "/home/ann/Library/LaunchAgents"}));
  EXPECT_EQ(core.scanTokens[0], 101u);
  core.scans[0].finish(resultWith(3));
  settle(run);
  EXPECT_EQ(notifier.state().status, MalwareScanStatus::complete);
  EXPECT_EQ(notifier.state().scanType, MalwareScanType::custom);
  EXPECT_EQ(notifier.state().result->threats().size(), 3);
  EXPECT_EQ(healthUpdates, QList<int>{3});
}

TEST_F(MalwareScan, CancelDropsTheLateAnswerAndANewRunStaysCancellable) {
  QFuture<void> first = notifier.runScan();
  notifier.cancelScan();
  EXPECT_EQ(core.cancelled, QList<quint64>{101});
  EXPECT_EQ(notifier.state().status, MalwareScanStatus::idle);
  QFuture<void> second = notifier.runScan();
  core.scans[0].finish(resultWith(5));
  settle(first);
  EXPECT_EQ(notifier.state().status, MalwareScanStatus::scanning);
  notifier.cancelScan();
  EXPECT_EQ(core.cancelled, (QList<quint64>{101, 102}));
  core.scans[1].fail("cancelled");
  settle(second);
  EXPECT_EQ(notifier.state().status, MalwareScanStatus::idle);
  EXPECT_TRUE(healthUpdates.isEmpty());
  notifier.cancelScan();  // idle: nothing
  EXPECT_EQ(core.cancelled.size(), 2);
}

TEST_F(MalwareScan, FailuresTokensAndFindings) {
  core.tokenFails = true;
  QFuture<void> run = notifier.runScan();
  EXPECT_EQ(core.scanTokens[0], 0u);  // not cancellable in the core
  core.scans[0].fail("core gone");
  settle(run);
  EXPECT_EQ(notifier.state().status, MalwareScanStatus::error);
  EXPECT_FALSE(notifier.state().result.has_value());

  notifier.showFinding("/home/ann/Downloads/x.sh", resultWith(1));
  EXPECT_EQ(notifier.state().status, MalwareScanStatus::complete);
  EXPECT_EQ(notifier.state().scanType, MalwareScanType::custom);
  EXPECT_EQ(notifier.state().customPaths, QStringList{"/home/ann/Downloads/x.sh"});

  QFuture<void> again = notifier.runScan();
  EXPECT_EQ(core.scannedPaths[1], QStringList{"/home/ann/Downloads/x.sh"});
  notifier.showFinding("/other", resultWith(2));  // ignored while scanning
  EXPECT_EQ(notifier.state().status, MalwareScanStatus::scanning);
  core.scans[1].finish(resultWith(0));
  settle(again);
  EXPECT_EQ(healthUpdates, QList<int>{0});
}

TEST(IntegrityNotifier, BaselineCheckAndFailures) {
  FakeSecurityCore core;
  IntegrityNotifier notifier(core);
  EXPECT_EQ(notifier.state().monitoredPaths, QStringList{"/etc/hosts"});
  notifier.checkIntegrity();  // no baseline: nothing
  EXPECT_TRUE(core.checkedRoots.isEmpty());

  QFuture<void> compute = notifier.computeBaseline();
  notifier.addMonitoredPath("/etc/passwd");  // counts from the next baseline
  notifier.addMonitoredPath("/etc/passwd");
  notifier.computeBaseline();  // busy: nothing
  EXPECT_EQ(core.computedRoots, QList<QStringList>{{"/etc/hosts"}});
  core.baseline.finish({FileIntegrityEntry("/etc/hosts", "abc", 1, 2)});
  settle(compute);
  EXPECT_TRUE(notifier.state().hasBaseline);
  EXPECT_EQ(notifier.state().monitoredPaths, (QStringList{"/etc/hosts", "/etc/passwd"}));

  notifier.removeMonitoredPath("/etc/hosts");
  QFuture<void> check = notifier.checkIntegrity();
  EXPECT_EQ(core.checkedRoots, QList<QStringList>{{"/etc/hosts"}});
  core.check.finish({IntegrityChangeData("/etc/hosts", 0, "abc", "def")});
  settle(check);
  EXPECT_EQ(notifier.state().changes.size(), 1);

  core.check = {};
  QFuture<void> failed = notifier.checkIntegrity();
  core.check.fail("core gone");
  settle(failed);
  EXPECT_EQ(notifier.state().failure, IntegrityFailure::check);
  EXPECT_EQ(notifier.state().changes.size(), 1);  // the previous changes stay
  EXPECT_TRUE(notifier.state().hasBaseline);

  core.baseline = {};
  QFuture<void> recompute = notifier.computeBaseline();
  core.baseline.fail("core gone");
  settle(recompute);
  EXPECT_EQ(notifier.state().failure, IntegrityFailure::baseline);
  EXPECT_FALSE(notifier.state().hasBaseline);
  EXPECT_TRUE(notifier.state().changes.isEmpty());
  EXPECT_EQ(*notifier.state().errorMessage,
            QStringLiteral("Baseline computation failed: core gone"));
}

}  // namespace
}  // namespace zt::app::security
