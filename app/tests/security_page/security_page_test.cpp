// Opens the security page inside the application's shell, walks the audit tab through its
// states and takes pictures of every view in dark and light (build/artifacts/security),
// then runs the live Linux audit of this machine; fails on any QML warning.
#include <gtest/gtest.h>

#include <QPromise>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>

#include "core/preferences/preference_store.h"
#include "core/shell/shell_scope.h"
#include "features/security/models/audit_check_builder.h"
#include "features/security/presenters/security_scope.h"
#include "features/security/services/linux_security_service.h"
#include "security_audit/fakes.h"
#include "security_centre/security_world.h"
#include "support/page_tabs.h"
#include "support/page_view_test.h"
#include "support/shell_view_test.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"

namespace zt::app::security {
namespace {

using zt::test::pump;
using zt::test::pumpUntil;

int countItems(QQuickItem* item, const QString& name) {
  int count = item->objectName() == name && item->isVisible() ? 1 : 0;
  for (QQuickItem* child : item->childItems()) count += countItems(child, name);
  return count;
}

class RecordingDesktop final : public SecurityDesktop {
 public:
  void copy(const QString& text) override { copied << text; }
  void openLink(const QUrl& link) override { opened << link; }
  QStringList copied;
  QList<QUrl> opened;
};

AuditCheckData check(const char* id, quint8 severity, quint8 status, const char* code,
                     std::optional<const char*> fix = std::nullopt, QStringList args = {}) {
  std::optional<QString> fixAction;
  if (fix) fixAction = QString::fromUtf8(*fix);
  return auditCheck({QString::fromLatin1(id), QStringLiteral("English name"),
                     QStringLiteral("English description"), severity},
                    status, {QString::fromLatin1(code), args, QStringLiteral("English value")},
                    fixAction);
}

SecurityAuditData sampleAudit() {
  return scoredAudit({
      check("linux_firewall", 2, 0, "ufwActive"),
      check("ssh_config", 2, 2, "sshRootLogin",
            "Edit /etc/ssh/sshd_config.d/50-cloud-init.conf, line 3: set PermitRootLogin no\n"
            "Edit /etc/ssh/sshd_config: add PasswordAuthentication no at its start"),
      check("linux_auto_updates", 1, 0, "unattendedUpgrades"),
      check("disk_encryption", 2, 2, "noEncryptedPartitions",
            "Consider encrypting with LUKS during system installation"),
      check("fail2ban", 1, 1, "notInstalled",
            "Run: sudo apt install fail2ban && sudo systemctl enable --now fail2ban"),
      check("mac", 1, 0, "apparmorProfiles", std::nullopt, {"31", "2"}),
      check("root_login", 1, 1, "needsAdministrator"),
      check("pending_updates", 1, 1, "securityUpdatesListsAge", "Run: sudo apt upgrade",
            {"3", "41"}),
  });
}

class SecurityPage : public zt::test::ShellViewTest {
 protected:
  static void TearDownTestSuite() {
    SecurityScope::setShared(nullptr);
    ShellViewTest::TearDownTestSuite();
  }

  void SetUp() override {
    ShellViewTest::SetUp();
    feedback = std::make_shared<testing::FakeAuditFeedback>();
    history = std::make_unique<AuditHistoryNotifier>(store, [this] { return now; });
    audit = std::make_unique<AuditNotifier>([this] { return runner(); }, feedback, *history);
    desktop = std::make_shared<RecordingDesktop>();
    SecurityServices services = world.services(audit.get(), history.get(), desktop);
    services.today = [this] { return now.date(); };
    SecurityScope::setShared(std::make_unique<SecurityScope>(std::move(services)));
    openShell(QStringLiteral("/security"), QSize(1440, 900));
  }
  void TearDown() override {
    view.reset();
    pump();
    SecurityScope::setShared(nullptr);
    ShellViewTest::TearDown();
  }

  // A run whose result waits until finished.
  QFuture<SecurityAuditData> heldRun() {
    gate = std::make_shared<QPromise<SecurityAuditData>>();
    gate->start();
    return gate->future();
  }
  void release(const SecurityAuditData& result) {
    gate->addResult(result);
    gate->finish();
    ASSERT_TRUE(pumpUntil([&] { return audit->state().status != AuditStatus::scanning; }));
    pump();
  }
  void releaseFailure() {
    gate->setException(std::make_exception_ptr(std::runtime_error("core gone")));
    gate->finish();
    ASSERT_TRUE(pumpUntil([&] { return audit->state().status == AuditStatus::error; }));
    pump();
  }

  void picture(const QString& name) { ShellViewTest::picture(QStringLiteral("security"), name); }

  std::function<QFuture<SecurityAuditData>()> runner = [this] { return heldRun(); };
  std::shared_ptr<QPromise<SecurityAuditData>> gate;
  QDateTime now{QDate(2026, 12, 16), QTime(10, 0)};
  MemoryPreferenceStore store;
  std::shared_ptr<testing::FakeAuditFeedback> feedback;
  std::unique_ptr<AuditHistoryNotifier> history;
  std::unique_ptr<AuditNotifier> audit;
  std::shared_ptr<RecordingDesktop> desktop;
  testing::SecurityWorld world;
};

TEST_F(SecurityPage, AuditTabThroughEveryStateWithPictures) {
  ASSERT_NE(find(QStringLiteral("page-security")), nullptr) << zt::test::warningText();
  ASSERT_NE(find(QStringLiteral("security.audit.empty")), nullptr);
  EXPECT_EQ(find(QStringLiteral("security.runFullCheck")), nullptr);  // no result yet
  picture(QStringLiteral("empty"));

  click(QStringLiteral("security.audit.run"));
  ASSERT_NE(find(QStringLiteral("security.audit.running")), nullptr);
  picture(QStringLiteral("running"));
  releaseFailure();
  ASSERT_NE(find(QStringLiteral("security.audit.failed")), nullptr);
  EXPECT_EQ(find(QStringLiteral("security.runFullCheck")), nullptr);
  picture(QStringLiteral("failed"));

  history->record(64);
  now = now.addDays(1);
  click(QStringLiteral("security.audit.retry"));
  release(sampleAudit());
  ASSERT_NE(find(QStringLiteral("security.audit.result")), nullptr) << zt::test::warningText();
  EXPECT_EQ(countItems(view->contentItem(), QStringLiteral("security.audit.checkRow")), 5);
  EXPECT_EQ(countItems(view->contentItem(), QStringLiteral("auditCheckRow.fix")), 4);
  EXPECT_EQ(find(QStringLiteral("security.audit.headline"))->property("text").toString(),
            QStringLiteral("2 protections are off"));
  // The first of needs you is the most severe failure: the SSH server (in result order).
  EXPECT_EQ(find(QStringLiteral("security.audit.projection"))->property("text").toString(),
            QStringLiteral("Fixing SSH Server brings the score to 67."));
  ASSERT_NE(find(QStringLiteral("security.audit.historyChart")), nullptr);
  QQuickItem* fullCheck = find(QStringLiteral("security.runFullCheck"));
  ASSERT_NE(fullCheck, nullptr);
  EXPECT_TRUE(fullCheck->isEnabled());
  picture(QStringLiteral("result"));

  view->resize(899, 700);
  pump();
  QQuickItem* score = find(QStringLiteral("security.audit.score"));
  QQuickItem* passed = find(QStringLiteral("security.audit.passed"));
  ASSERT_NE(score, nullptr);
  ASSERT_NE(passed, nullptr);
  EXPECT_LT(score->y(), passed->y());  // narrow: the cards come first
  picture(QStringLiteral("result-narrow"));
  view->resize(900, 600);
  pump();
  picture(QStringLiteral("result-900"));
  view->resize(1440, 900);
  pump();

  // The SSH row's Fix shows the instruction with the two lines to set.
  const auto openFix = [&] {
    if (find(QStringLiteral("auditFixDialog.command"))) return;
    ASSERT_TRUE(SecurityScope::shared().prepareFix(1));
    click(QStringLiteral("auditCheckRow.fix"));
    ASSERT_TRUE(
        pumpUntil([&] { return find(QStringLiteral("auditFixDialog.command")) != nullptr; }));
  };
  openFix();
  EXPECT_EQ(find(QStringLiteral("auditFixDialog.command"))->property("text").toString(),
            QStringLiteral("PermitRootLogin no\nPasswordAuthentication no"));
  // The rows, and the dialog a row holds, are made anew in another language: opened again.
  zt::test::pictureInBothThemes(*view, QStringLiteral("security"), QStringLiteral("fix-dialog"));
  zt::test::lookInSmallWindow(*view, QStringLiteral("security"), QStringLiteral("fix-dialog"),
                              openFix);
  openFix();
  click(QStringLiteral("auditFixDialog.copy"));
  EXPECT_EQ(desktop->copied.value(0),
            QStringLiteral("PermitRootLogin no\nPasswordAuthentication no"));
  click(QStringLiteral("auditFixDialog.close"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("auditFixDialog.command")) == nullptr; }));

  // While a new audit runs the header button stays, locked; the tab shows the indicator.
  click(QStringLiteral("security.runFullCheck"));
  ASSERT_NE(find(QStringLiteral("security.audit.running")), nullptr);
  fullCheck = find(QStringLiteral("security.runFullCheck"));
  ASSERT_NE(fullCheck, nullptr);
  EXPECT_FALSE(fullCheck->isEnabled());
  release(scoredAudit({check("linux_firewall", 2, 0, "ufwActive")}));
  EXPECT_EQ(find(QStringLiteral("security.audit.headline"))->property("text").toString(),
            QStringLiteral("Every protection is on"));
  EXPECT_EQ(find(QStringLiteral("security.audit.projection")), nullptr);
  EXPECT_EQ(find(QStringLiteral("security.audit.checkRow")), nullptr);
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(SecurityPage, RowActionsCopyTextsAndOpenSettingsLinks) {
  gate.reset();
  runner = [] {
    return readyFuture(scoredAudit({
        check("windows_firewall", 2, 2, "firewallOff", "ms-settings:windowsdefender"),
        check("mystery", 1, 1, "sparkly", "Do the thing"),
    }));
  };
  click(QStringLiteral("security.audit.run"));
  ASSERT_TRUE(pumpUntil([&] { return audit->state().status == AuditStatus::complete; }));
  SecurityScope& scope = SecurityScope::shared();
  EXPECT_FALSE(scope.prepareFix(0));  // a settings link is opened, no dialog
  EXPECT_EQ(desktop->opened, QList<QUrl>{QUrl(QStringLiteral("ms-settings:windowsdefender"))});
  ASSERT_TRUE(scope.prepareFix(1));
  EXPECT_FALSE(scope.fix().hasCommand);
  EXPECT_EQ(scope.fix().text, QStringLiteral("Do the thing"));
  scope.copy(0, QStringLiteral("name"));
  scope.copy(0, QStringLiteral("value"));
  scope.copy(1, QStringLiteral("description"));
  EXPECT_EQ(desktop->copied,
            (QStringList{"Windows Firewall", "Firewall is off", "English description"}));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// The real Linux check set over a recorded machine: ufw active, unattended upgrades without
// their program, no encrypted disk, fail2ban stopped, AppArmor enforcing, root without a
// password, three security updates and one other waiting. All eight checks come back and the
// tab shows them, failed, to review and passed.
TEST_F(SecurityPage, TheLinuxCheckSetOfARecordedMachine) {
  testing::FakeProbeRunner probes;
  testing::FixtureTree tree;
  probes.answer(QStringLiteral("ufw status"), testing::exited(0, "Status: active\n"));
  probes.answer(QStringLiteral("apt-config shell Enable APT::Periodic::Enable UnattendedUpgrade "
                               "APT::Periodic::Unattended-Upgrade UpdateLists "
                               "APT::Periodic::Update-Package-Lists"),
                testing::exited(0, "UnattendedUpgrade='1'\n"));
  probes.answer(QStringLiteral("lsblk -o NAME,TYPE,FSTYPE --noheadings"),
                testing::exited(0, "vda disk\nvda1 part ext4\n"));
  probes.answer(QStringLiteral("systemctl is-active fail2ban"), testing::exited(3, "inactive\n"));
  tree.write(QStringLiteral("/sys/kernel/security/apparmor/profiles"), "a (enforce)\n");
  tree.write(QStringLiteral("/etc/passwd"), "root:x:0:0:root:/root:/bin/bash\n");
  probes.answer(QStringLiteral("passwd -S root"), testing::exited(0, "root L 2026-01-01\n"));
  probes.answer(QStringLiteral("apt list --upgradable"),
                testing::exited(0,
                                "Listing...\n"
                                "libssl3/stable-security 3.0.15 amd64 [upgradable from: 3.0.14]\n"
                                "openssh-client/stable-security 1:9.2 amd64 [upgradable from: "
                                "1:9.1]\n"
                                "tzdata/stable-security 2026a all [upgradable from: 2025b]\n"
                                "htop/stable-updates 3.2.2 amd64 [upgradable from: 3.2.1]\n"));
  LinuxSecurityService service(probes, SystemFiles(tree.root()));
  runner = [&service] { return service.runAudit(); };
  click(QStringLiteral("security.audit.run"));
  ASSERT_TRUE(pumpUntil([&] { return audit->state().status != AuditStatus::scanning; }));
  ASSERT_EQ(audit->state().status, AuditStatus::complete);
  ASSERT_EQ(audit->state().result->checks().size(), 8);
  pump();
  ASSERT_NE(find(QStringLiteral("security.audit.result")), nullptr);
  picture(QStringLiteral("linux-recorded"));
}

TEST_F(SecurityPage, EveryTabLabelOpensItsOwnView) {
  const QString purgeSince = QStringLiteral("quarantine_purge_since");
  EXPECT_FALSE(world.preferences.contains(purgeSince));
  zt::test::expectEveryTabShowsItsView(*view, zt::test::pageTabsOf(QStringLiteral("security")));
  // The quarantine tab, once shown, loaded its folder, which starts the purge's clock.
  EXPECT_TRUE(pumpUntil([&] { return world.preferences.contains(purgeSince); }));
  // The quarantine's way to the malware scan moves the bar with the page.
  click(QStringLiteral("section-tab-security.tab.quarantine"));
  click(QStringLiteral("security.quarantine.goToMalware"));
  ASSERT_NE(find(QStringLiteral("security.malware")), nullptr);
  EXPECT_TRUE(
      find(QStringLiteral("section-tab-security.tab.malware"))->property("selected").toBool());
  EXPECT_FALSE(
      find(QStringLiteral("section-tab-security.tab.quarantine"))->property("selected").toBool());

  for (const char* tab : {"audit", "privacy", "integrity", "malware", "quarantine"}) {
    zt::test::clickWithMouse(*view, find(QStringLiteral("section-tab-security.tab.") + tab), tab);
    const QString name = QStringLiteral("tab-") + QLatin1String(tab);
    picture(name);
  }
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::security
