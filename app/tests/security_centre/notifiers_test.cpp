// The privacy list, the malware scan and the integrity baseline against a fake core.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/shell/services/tarvo_platform.h"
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

MalwareScanPlaces macPlaces(QHash<QString, QString> values) {
  return MalwareScanPlaces::fromEnvironment(TarvoPlatform::macOS, environmentOf(values));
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
  QDateTime now{QDate(2026, 12, 16), QTime(10, 0)};
  MalwareScanNotifier notifier{core, [this](int threats) { healthUpdates << threats; },
                               [] {
                                 return macPlaces({{"HOME", "/home/ann"}});
                               },
                               [this] { return now; }};
};

TEST(MalwareScanPaths, ChoosingAndDeduplicatingFolders) {
  EXPECT_EQ(defaultQuickPaths(macPlaces({{"USER", "ann"}})),
            (QStringList{"/home/ann/Downloads", "/tmp", "/home/ann/Library/LaunchAgents"}));
  EXPECT_EQ(scanHomeFolder(environmentOf({})), QStringLiteral("/home/unknown"));
  const auto places = macPlaces({{"HOME", "/h"}});
  EXPECT_EQ(scanPathsFor(MalwareScanType::custom, {}, places), defaultQuickPaths(places));
  EXPECT_EQ(scanPathsFor(MalwareScanType::custom, {"/a"}, places), QStringList{"/a"});
  EXPECT_EQ(scanPathsFor(MalwareScanType::full, {"/a"}, places).size(), 9);

  QTemporaryDir temp;
  const QString real = temp.filePath("real");
  QDir().mkpath(real);
  ASSERT_TRUE(QFile::link(real, temp.filePath("alias")));
  EXPECT_EQ(dedupeScanPaths(
                {temp.filePath("alias"), real, temp.filePath("missing"), temp.filePath("missing")}),
            (QStringList{temp.filePath("alias"), temp.filePath("missing")}));
}

// A temporary folder shared by several users: the user's own folders and files, a link the
// user made to a place outside, and, when the test may hand files to another user, that
// user's build tree and script.
class LinuxScanPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    tmp = temp.filePath("tmp");
    for (const char* folder : {"tmp/build-mine", "tmp/.cache-mine", "tmp/theirs-build"}) {
      ASSERT_TRUE(QDir().mkpath(temp.filePath(folder)));
    }
    for (const char* file : {"tmp/setup.sh", "tmp/theirs.sh"}) {
      QFile f(temp.filePath(file));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(QStringLiteral("/"), temp.filePath("tmp/root-link")));
    othersOwn = ::geteuid() == 0;
    for (const char* theirs : {"tmp/theirs-build", "tmp/theirs.sh"}) {
      if (othersOwn) {
        ASSERT_EQ(::chown(QFile::encodeName(temp.filePath(theirs)).constData(), 65534, 65534), 0);
      } else {
        QFile::remove(temp.filePath(theirs));
        QDir(temp.filePath(theirs)).removeRecursively();
      }
    }
  }

  MalwareScanPlaces places(QHash<QString, QString> environment) const {
    MalwareScanPlaces p = MalwareScanPlaces::fromEnvironment(TarvoPlatform::linux,
                                                             environmentOf(std::move(environment)));
    p.downloads = QStringLiteral("/home/ann/Transfers");
    p.tempRoot = tmp;
    p.userId = ::getuid();
    return p;
  }
  QStringList mine() const {
    return {tmp + "/.cache-mine", tmp + "/build-mine", tmp + "/setup.sh"};
  }

  QTemporaryDir temp;
  QString tmp;
  bool othersOwn = false;
};

TEST_F(LinuxScanPlaces, QuickAndFullHoldTheDownloadFolderTheUsersTempEntriesAndStartFolders) {
  const MalwareScanPlaces p = places({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/cfg"}});
  EXPECT_EQ(defaultQuickPaths(p), (QStringList{"/home/ann/Transfers"} + mine() +
                                   QStringList{"/cfg/autostart", "/cfg/systemd/user"}));
  EXPECT_EQ(
      defaultFullPaths(p),
      (QStringList{"/home/ann/Transfers", "/home/ann/Desktop", "/home/ann/Documents"} + mine() +
       QStringList{"/cfg/autostart", "/cfg/systemd/user", "/etc/xdg/autostart", "/etc/systemd/user",
                   "/etc/systemd/system"}));
  EXPECT_EQ(scanPathsFor(MalwareScanType::custom, {}, p), defaultQuickPaths(p));
  if (!othersOwn) GTEST_SKIP() << "files of another user need root to make";
  EXPECT_EQ(ownedEntries(tmp, 65534), (QStringList{tmp + "/theirs-build", tmp + "/theirs.sh"}));
}

TEST_F(LinuxScanPlaces, TheConfigurationFolderFollowsAnAbsoluteXdgConfigHome) {
  struct Case {
    QHash<QString, QString> environment;
    QString config;
  };
  const Case cases[] = {
      {{{"HOME", "/home/ann"}}, "/home/ann/.config"},
      {{{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/srv/cfg"}}, "/srv/cfg"},
      {{{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "cfg"}}, "/home/ann/.config"},
      {{{"USER", "bo"}, {"XDG_CONFIG_HOME", ""}}, "/home/bo/.config"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(places(c.environment).config, c.config) << c.config.toStdString();
  }
}

TEST_F(LinuxScanPlaces, AnotherUsersViewOfTheTemporaryFolderHoldsNoneOfMine) {
  MalwareScanPlaces p = places({{"HOME", "/home/ann"}});
  p.userId = ::getuid() + 1;
  const QStringList quick = defaultQuickPaths(p);
  for (const QString& entry : mine()) EXPECT_FALSE(quick.contains(entry)) << entry.toStdString();
  EXPECT_TRUE(ownedEntries(temp.filePath("missing"), ::getuid()).isEmpty());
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

TEST_F(MalwareScan, TheClockCountsFromTheStartOfEachRun) {
  EXPECT_FALSE(notifier.state().startedAt.isValid());
  now = now.addSecs(180);  // the tab has been open for three minutes
  QFuture<void> first = notifier.runScan();
  EXPECT_EQ(notifier.state().startedAt, now);
  core.scans[0].finish(resultWith(0));
  settle(first);
  EXPECT_EQ(notifier.state().startedAt, now);
  const QDateTime firstStart = now;
  now = now.addSecs(60);
  QFuture<void> second = notifier.runScan();
  EXPECT_EQ(notifier.state().startedAt, firstStart.addSecs(60));
  notifier.cancelScan();
  EXPECT_FALSE(notifier.state().startedAt.isValid());
  core.scans[1].fail("cancelled");
  settle(second);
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
  core.baseline.finish(IntegrityBaselineData({FileIntegrityEntry("/etc/hosts", "abc", 1, 2)},
                                             ScanCoverageData(0, 1, 0), 3, 1234));
  settle(compute);
  EXPECT_EQ(notifier.state().untrackedFiles, 3u);
  EXPECT_TRUE(notifier.state().untrackedByLimit);
  EXPECT_TRUE(notifier.state().hasBaseline);
  EXPECT_EQ(notifier.state().coverage.unreadableFolders(), 1u);
  EXPECT_EQ(notifier.state().monitoredPaths, (QStringList{"/etc/hosts", "/etc/passwd"}));

  notifier.removeMonitoredPath("/etc/hosts");
  QFuture<void> check = notifier.checkIntegrity();
  EXPECT_EQ(core.checkedRoots, QList<QStringList>{{"/etc/hosts"}});
  core.check.finish(IntegrityCheckData({IntegrityChangeData("/etc/hosts", 0, "abc", "def")},
                                       ScanCoverageData(0, 2, 0), 0));
  settle(check);
  // The check is handed the baseline's time and its count replaces the baseline's.
  EXPECT_EQ(core.checkedTimes, QList<quint64>{1234});
  EXPECT_EQ(notifier.state().untrackedFiles, 0u);
  EXPECT_EQ(notifier.state().changes.size(), 1);
  // The check's own coverage replaces the baseline's.
  EXPECT_EQ(notifier.state().coverage.unreadableFolders(), 2u);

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
