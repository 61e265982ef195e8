// The Linux check set against recorded tool output and fixture trees of system files.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "features/security/models/audit_check_text.h"
#include "features/security/services/linux_security_service.h"
#include "l10n/app_localizations.h"
#include "security_audit/fakes.h"
#include "support/bridge_test_support.h"

namespace zt::app::security {
namespace {

using testing::exited;
using testing::FakeProbeRunner;
using testing::FixtureTree;
using testing::outcome;
using zt::app::testing::valueOf;
using Outcome = ProbeResult::Outcome;

constexpr int kFirewall = 0, kSsh = 1, kAutoUpdates = 2, kDisk = 3, kFail2ban = 4, kMac = 5,
              kRoot = 6, kPending = 7;

struct Expected {
  int status;
  const char* code;
  std::optional<const char*> fix = std::nullopt;
  int severity = -1;  // -1: not checked
};

void expectCheck(const AuditCheckData& check, const Expected& expected) {
  EXPECT_EQ(check.status(), expected.status) << check.id().toStdString();
  EXPECT_EQ(check.valueCode(), QString::fromLatin1(expected.code)) << check.id().toStdString();
  if (expected.fix) {
    EXPECT_EQ(check.fixAction(), QString::fromLatin1(*expected.fix));
  } else {
    EXPECT_FALSE(check.fixAction().has_value()) << check.fixAction()->toStdString();
  }
  if (expected.severity >= 0) {
    EXPECT_EQ(check.severity(), expected.severity);
  }
}

class LinuxAuditTest : public ::testing::Test {
 protected:
  SecurityAuditData run() {
    LinuxSecurityService service(runner, SystemFiles(tree.root()));
    return valueOf(service.runAudit());
  }
  AuditCheckData check(int index) { return run().checks().at(index); }

  FakeProbeRunner runner;
  FixtureTree tree;
};

// ---- firewall ---------------------------------------------------------------------------

struct FirewallCase {
  const char* name;
  std::vector<std::pair<const char*, ProbeResult>> probes;
  Expected expected;
};

class FirewallTest : public LinuxAuditTest, public ::testing::WithParamInterface<FirewallCase> {};

TEST_P(FirewallTest, FirstUsableProbeDecides) {
  for (const auto& [line, result] : GetParam().probes)
    runner.answer(QString::fromLatin1(line), result);
  expectCheck(check(kFirewall), GetParam().expected);
}

// Recorded `iptables -L -n` of a machine without rules: only the default chains' titles and
// column headers.
const char* kIptablesEmpty =
    "Chain INPUT (policy ACCEPT)\n"
    "target     prot opt source               destination         \n\n"
    "Chain FORWARD (policy ACCEPT)\n"
    "target     prot opt source               destination         \n\n"
    "Chain OUTPUT (policy ACCEPT)\n"
    "target     prot opt source               destination         \n";
const char* kIptablesOneRule =
    "Chain INPUT (policy DROP)\n"
    "target     prot opt source               destination         \n"
    "ACCEPT     all  --  0.0.0.0/0            0.0.0.0/0            ctstate "
    "RELATED,ESTABLISHED\n\n"
    "Chain FORWARD (policy ACCEPT)\n"
    "target     prot opt source               destination         \n\n"
    "Chain OUTPUT (policy ACCEPT)\n"
    "target     prot opt source               destination         \n";
// `nft list ruleset` with a filtering input chain, and one with only empty base chains and a
// set (a set's elements are no rules).
const char* kNftRules =
    "table inet filter {\n"
    "\tchain input {\n"
    "\t\ttype filter hook input priority filter; policy drop;\n"
    "\t\tct state established,related accept\n"
    "\t\tiif \"lo\" accept\n"
    "\t\ttcp dport { 22, 443 } accept\n"
    "\t}\n"
    "}\n";
const char* kNftEmptyChains =
    "table inet filter {\n"
    "\tset blocked {\n"
    "\t\ttype ipv4_addr\n"
    "\t\telements = { 192.0.2.1, 192.0.2.2 }\n"
    "\t}\n\n"
    "\tchain input {\n"
    "\t\ttype filter hook input priority filter; policy accept;\n"
    "\t}\n\n"
    "\tchain output {\n"
    "\t\ttype filter hook output priority filter; policy accept;\n"
    "\t}\n"
    "}\n";

INSTANTIATE_TEST_SUITE_P(
    Outputs, FirewallTest,
    ::testing::Values(
        FirewallCase{"ufwActive",
                     {{"ufw status", exited(0, "Status: active\n\nTo Action From\n")}},
                     {0, "ufwActive"}},
        FirewallCase{
            "ufwCapitalised", {{"ufw status", exited(0, "STATUS: ACTIVE\n")}}, {0, "ufwActive"}},
        FirewallCase{"ufwInactive",
                     {{"ufw status", exited(0, "Status: inactive\n")}},
                     {2, "ufwInactive", "Run: sudo ufw enable"}},
        FirewallCase{"firewalldRunning",
                     {{"firewall-cmd --state", exited(0, "running\n")}},
                     {0, "firewalldRunning"}},
        FirewallCase{"firewalldOther",
                     {{"firewall-cmd --state", exited(0, "stopping\n")}},
                     {2, "firewalldNotRunning", "Run: sudo systemctl start firewalld"}},
        FirewallCase{"iptablesRule",
                     {{"iptables -L -n", exited(0, kIptablesOneRule)}},
                     {0, "iptablesRules"}},
        FirewallCase{"iptablesEmptyNoNft",
                     {{"iptables -L -n", exited(0, kIptablesEmpty)}},
                     {1, "noFirewall", "Install and enable ufw or firewalld"}},
        FirewallCase{"iptablesEmptyNftRules",
                     {{"iptables -L -n", exited(0, kIptablesEmpty)},
                      {"nft list ruleset", exited(0, kNftRules)}},
                     {0, "nftablesRules"}},
        FirewallCase{"nftOnly", {{"nft list ruleset", exited(0, kNftRules)}}, {0, "nftablesRules"}},
        FirewallCase{"bothEmpty",
                     {{"iptables -L -n", exited(0, kIptablesEmpty)},
                      {"nft list ruleset", exited(0, kNftEmptyChains)}},
                     {1, "noFirewall", "Install and enable ufw or firewalld"}},
        // An empty iptables listing says nothing of rules nft would not show.
        FirewallCase{
            "iptablesEmptyNftNotAllowed",
            {{"iptables -L -n", exited(0, kIptablesEmpty)}, {"nft list ruleset", exited(1, "")}},
            {1, "unavailable"}},
        FirewallCase{
            "noToolInstalled", {}, {1, "noFirewall", "Install and enable ufw or firewalld"}},
        // ufw needs root: its refusal is no answer, and neither is a denied iptables.
        FirewallCase{"ufwNotAllowed",
                     {{"ufw status", exited(1, "ERROR: You need to be root to run this script\n")},
                      {"iptables -L -n", exited(4)}},
                     {1, "unavailable"}},
        FirewallCase{
            "ufwTimedOut", {{"ufw status", outcome(Outcome::timedOut)}}, {1, "unavailable"}},
        FirewallCase{"iptablesNotAllowed", {{"iptables -L -n", exited(4)}}, {1, "unavailable"}},
        FirewallCase{"firewalldNotRunningExit252",
                     {{"firewall-cmd --state", exited(252, "not running\n")}},
                     {2, "firewalldNotRunning", "Run: sudo systemctl start firewalld"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without root "ufw status" refuses; ufw.conf and the service's start-up switch, which anyone
// may read, still tell whether ufw is on.
TEST_F(LinuxAuditTest, UfwWithoutRootIsReadFromItsSwitches) {
  const QString ufwConf = QStringLiteral("/etc/ufw/ufw.conf");
  const QString enabledQuery = QStringLiteral("systemctl is-enabled ufw");
  runner.answer(QStringLiteral("ufw status"),
                exited(1, "ERROR: You need to be root to run this script\n"));
  runner.answer(QStringLiteral("iptables -L -n"), exited(4));
  struct Case {
    const char* name;
    std::optional<const char*> config;  // absent: no ufw.conf
    ProbeResult service;
    Expected expected;
  };
  const Expected active{0, "ufwActive"};
  const Expected inactive{2, "ufwInactive", "Run: sudo ufw enable"};
  const Expected unknown{1, "unavailable"};
  const Case cases[] = {
      {"on", "# comment\nENABLED=yes\nLOGLEVEL=low\n", exited(0, "enabled\n"), active},
      {"onQuoted", "ENABLED=\"yes\"\n", exited(0, "enabled\n"), active},
      {"off", "ENABLED=no\nLOGLEVEL=low\n", exited(0, "enabled\n"), inactive},
      {"lastAssignmentHolds", "ENABLED=yes\nENABLED=no\n", exited(0, "enabled\n"), inactive},
      // Switched on, but its service does not start with the system: whether the rules are
      // loaded now cannot be read without root.
      {"serviceDisabled", "ENABLED=yes\n", exited(1, "disabled\n"), unknown},
      {"serviceMasked", "ENABLED=yes\n", exited(1, "masked\n"), unknown},
      {"noSwitch", "LOGLEVEL=low\n", exited(0, "enabled\n"), unknown},
      {"commentedSwitch", "#ENABLED=yes\n", exited(0, "enabled\n"), unknown},
      {"noConfig", std::nullopt, exited(0, "enabled\n"), unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureTree fresh;
    if (c.config) fresh.write(ufwConf, *c.config);
    runner.answer(enabledQuery, c.service);
    LinuxSecurityService service(runner, SystemFiles(fresh.root()));
    expectCheck(valueOf(service.runAudit()).checks().at(kFirewall), c.expected);
  }
  // ufw that answers decides alone, whatever its files say.
  tree.write(ufwConf, "ENABLED=no\n");
  runner.answer(QStringLiteral("ufw status"), exited(0, "Status: active\n"));
  expectCheck(check(kFirewall), active);
}

// ---- SSH server -------------------------------------------------------------------------

struct SshCase {
  const char* name;
  const char* config;
  int status;
  const char* code;
};

class SshConfigTest : public LinuxAuditTest, public ::testing::WithParamInterface<SshCase> {};

TEST_P(SshConfigTest, ReadsTheFirstActiveSettings) {
  tree.write(QStringLiteral("/etc/ssh/sshd_config"), GetParam().config);
  const AuditCheckData ssh = check(kSsh);
  EXPECT_EQ(ssh.status(), GetParam().status);
  EXPECT_EQ(ssh.valueCode(), QString::fromLatin1(GetParam().code));
  EXPECT_EQ(ssh.severity(), 2);
  EXPECT_EQ(ssh.fixAction().has_value(), GetParam().status != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Configs, SshConfigTest,
    ::testing::Values(
        SshCase{"commentedRootLogin", "#PermitRootLogin yes\nPasswordAuthentication no\n", 0,
                "sshSecure"},
        SshCase{"noPasswordLine", "# PermitRootLogin yes\n", 1, "sshPasswordAuth"},
        // The server reads keywords and values in any case, after leading blanks, and takes
        // "=" as a separator.
        SshCase{"rootLoginCapitalYes", "PermitRootLogin Yes\nPasswordAuthentication no\n", 2,
                "sshRootLogin"},
        SshCase{"keywordsInAnyCase", "permitrootlogin yes\nPASSWORDAUTHENTICATION NO\n", 2,
                "sshRootLogin"},
        SshCase{"equalsSeparates", "PermitRootLogin=no\nPasswordAuthentication = no\n", 0,
                "sshSecure"},
        SshCase{"quotedValue", "PermitRootLogin \"yes\"\nPasswordAuthentication no\n", 2,
                "sshRootLogin"},
        SshCase{"longerKeywordIsAnother", "PermitRootLoginX yes\nPasswordAuthentication no\n", 0,
                "sshSecure"},
        SshCase{"indentedCommentStaysAComment",
                "\t# PermitRootLogin yes\n  PasswordAuthentication no\n", 0, "sshSecure"},
        SshCase{"rootLoginProhibitPassword",
                "PermitRootLogin prohibit-password\nPasswordAuthentication no\n", 0, "sshSecure"},
        SshCase{"rootLogin", "PermitRootLogin yes\nPasswordAuthentication no\n", 2, "sshRootLogin"},
        SshCase{"both", "PermitRootLogin yes\nPasswordAuthentication yes\n", 2,
                "sshRootLoginAndPasswordAuth"},
        SshCase{"firstLineWins", "PasswordAuthentication no\nPasswordAuthentication yes\n", 0,
                "sshSecure"},
        SshCase{"indentedLinesCount", "PasswordAuthentication no\n  PermitRootLogin yes\n", 2,
                "sshRootLogin"},
        SshCase{"tabIndentedPassword", "PermitRootLogin no\n\tPasswordAuthentication yes\n", 1,
                "sshPasswordAuth"},
        // A Match block holds settings for some connections only: the server's answer for
        // everyone else (sshd -T) leaves it out.
        SshCase{"matchBlockIsNotGlobal",
                "PermitRootLogin no\nMatch User backup\n    PasswordAuthentication no\n", 1,
                "sshPasswordAuth"},
        SshCase{"matchBlockRootLoginIsNotGlobal",
                "PasswordAuthentication no\nMatch Address 10.0.0.0/8\n  PermitRootLogin yes\n", 0,
                "sshSecure"},
        SshCase{"matchInAnyCaseAndWithEquals",
                "PermitRootLogin no\nmatch=user backup\nPasswordAuthentication no\n", 1,
                "sshPasswordAuth"},
        SshCase{"settingsBeforeTheBlockCount",
                "PermitRootLogin no\nPasswordAuthentication no\nMatch User backup\n"
                "  PasswordAuthentication yes\n",
                0, "sshSecure"},
        // "Match all" ends a block: what follows is for every connection again.
        SshCase{"matchAllEndsTheBlock",
                "Match User backup\n  PermitRootLogin yes\nMatch all\nPermitRootLogin no\n"
                "PasswordAuthentication no\n",
                0, "sshSecure"},
        SshCase{"matchAllWithAComment",
                "Match Group admins\nPasswordAuthentication yes\nMatch All # back to all\n"
                "PasswordAuthentication no\n",
                0, "sshSecure"},
        SshCase{"crlfLines",
                "PermitRootLogin no\r\nMatch User backup\r\nPasswordAuthentication no\r\n"
                "Match all\r\nPasswordAuthentication no\r\n",
                0, "sshSecure"},
        SshCase{"quotedAndCrlf", "PermitRootLogin \"no\"\r\nPasswordAuthentication \"no\"\r\n", 0,
                "sshSecure"},
        SshCase{"matchWordInsideAValueIsNoBlock",
                "PermitRootLogin no\nBanner /etc/Match all\nPasswordAuthentication no\n", 0,
                "sshSecure"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinuxAuditTest, SshIncludesAreReadWhereTheyStand) {
  // Debian's layout: the drop-in folder is included before the main file's own settings,
  // and the first value the server meets wins.
  tree.write(QStringLiteral("/etc/ssh/sshd_config"),
             "Include /etc/ssh/sshd_config.d/*.conf\nPermitRootLogin no\n"
             "PasswordAuthentication no\n");
  tree.write(QStringLiteral("/etc/ssh/sshd_config.d/50-cloud.conf"),
             "PasswordAuthentication yes\n");
  tree.write(QStringLiteral("/etc/ssh/sshd_config.d/10-root.conf"), "PermitRootLogin yes\n");
  tree.write(QStringLiteral("/etc/ssh/sshd_config.d/README"), "PermitRootLogin no\n");
  // Each fix names the file and line the server read the value from: a line appended to the
  // main file would change nothing, as the server keeps the first value it reads.
  expectCheck(check(kSsh), {2, "sshRootLoginAndPasswordAuth",
                            "Edit /etc/ssh/sshd_config.d/10-root.conf, line 1: set "
                            "PermitRootLogin no\nEdit /etc/ssh/sshd_config.d/50-cloud.conf, line "
                            "1: set PasswordAuthentication no"});

  // A cloud image's drop-in, its value on its third line.
  tree.write(QStringLiteral("/etc/ssh/sshd_config.d/10-root.conf"), "# nothing\n");
  tree.write(QStringLiteral("/etc/ssh/sshd_config.d/50-cloud.conf"),
             "# written by the image\n\nPermitRootLogin yes\nPasswordAuthentication no\n");
  expectCheck(check(kSsh), {2, "sshRootLogin",
                            "Edit /etc/ssh/sshd_config.d/50-cloud.conf, line 3: set "
                            "PermitRootLogin no"});

  // A relative name is taken from /etc/ssh; one that matches nothing adds nothing.
  tree.write(QStringLiteral("/etc/ssh/sshd_config"),
             "Include hardening.conf missing/*.conf\nPasswordAuthentication yes\n");
  tree.write(QStringLiteral("/etc/ssh/hardening.conf"), "PasswordAuthentication no\n");
  expectCheck(check(kSsh), {0, "sshSecure"});

  tree.makeUnreadable(QStringLiteral("/etc/ssh/unreadable.conf"));
  tree.write(QStringLiteral("/etc/ssh/sshd_config"),
             "Include unreadable.conf\nPasswordAuthentication no\n");
  expectCheck(check(kSsh), {1, "unavailable", std::nullopt, 2});
}

TEST_F(LinuxAuditTest, SshMatchBlocksAndIncludes) {
  const QString config = QStringLiteral("/etc/ssh/sshd_config");
  // A Match block in an included file ends with that file: the main file's later lines are
  // for everyone again.
  tree.write(config,
             "Include /etc/ssh/sshd_config.d/*.conf\nPermitRootLogin no\n"
             "PasswordAuthentication no\n");
  tree.write(QStringLiteral("/etc/ssh/sshd_config.d/20-backup.conf"),
             "Match User backup\n  PasswordAuthentication yes\n");
  expectCheck(check(kSsh), {0, "sshSecure"});

  // An Include inside a Match block brings settings for that block only.
  tree.write(config, "PermitRootLogin no\nMatch User deploy\n  Include /etc/ssh/deploy.conf\n");
  tree.write(QStringLiteral("/etc/ssh/deploy.conf"), "PasswordAuthentication no\n");
  // Set nowhere for everyone: it goes at the start of the main file, before any Match.
  expectCheck(check(kSsh), {1, "sshPasswordAuth",
                            "Edit /etc/ssh/sshd_config: add PasswordAuthentication no at its "
                            "start"});

  // Included files are read in name order where the Include line stands; a later file's
  // value comes too late.
  tree.write(config, "Include /etc/ssh/sshd_config.d/*.conf\nPasswordAuthentication no\n");
  tree.write(QStringLiteral("/etc/ssh/sshd_config.d/20-backup.conf"), "PermitRootLogin no\n");
  tree.write(QStringLiteral("/etc/ssh/sshd_config.d/10-first.conf"), "PermitRootLogin yes\n");
  expectCheck(check(kSsh), {2, "sshRootLogin",
                            "Edit /etc/ssh/sshd_config.d/10-first.conf, line 1: set "
                            "PermitRootLogin no"});
}

// Files that include their own folder read it again at every level: 3^16 reads before the
// depth ends them. The audit stops at a thousand files and says it could not tell.
TEST_F(LinuxAuditTest, SshIncludesOfTheirOwnFolderEndUnavailable) {
  tree.write(QStringLiteral("/etc/ssh/sshd_config"), "Include /etc/ssh/sshd_config.d/*.conf\n");
  for (const char* name : {"a.conf", "b.conf", "c.conf"}) {
    tree.write(QStringLiteral("/etc/ssh/sshd_config.d/") + QLatin1String(name),
               "Include /etc/ssh/sshd_config.d/*.conf\nPasswordAuthentication no\n");
  }
  expectCheck(check(kSsh), {1, "unavailable", std::nullopt, 2});
}

TEST_F(LinuxAuditTest, SshServerAbsentOrUnreadable) {
  expectCheck(check(kSsh), {0, "sshNotInstalled", std::nullopt, 1});
  tree.makeUnreadable(QStringLiteral("/etc/ssh/sshd_config"));
  expectCheck(check(kSsh), {1, "unavailable", std::nullopt, 2});
}

// ---- automatic updates ------------------------------------------------------------------

// Recorded `apt-config shell Enable APT::Periodic::Enable UnattendedUpgrade
// APT::Periodic::Unattended-Upgrade UpdateLists APT::Periodic::Update-Package-Lists`: apt merges
// every file of apt.conf.d, so a setting outside 20auto-upgrades counts, and a later file can
// switch it off again.
TEST_F(LinuxAuditTest, AutomaticUpdatesAsAptReadsThem) {
  const QString aptConfig = QStringLiteral(
      "apt-config shell Enable APT::Periodic::Enable UnattendedUpgrade "
      "APT::Periodic::Unattended-Upgrade UpdateLists APT::Periodic::Update-Package-Lists");
  const Expected on{0, "unattendedUpgrades"};
  const Expected partial{1, "autoUpdatesPartial", "Run: sudo dpkg-reconfigure unattended-upgrades"};
  const Expected none{1, "noAutoUpdateService",
                      "Install and configure unattended-upgrades (Debian/Ubuntu) or "
                      "dnf-automatic (Fedora)"};
  const std::pair<ProbeResult, Expected> cases[] = {
      {exited(0, "UnattendedUpgrade='1'\nUpdateLists='1'\n"), on},
      {exited(0, "UnattendedUpgrade='7'\n"), on},
      {exited(0, "UnattendedUpgrade='always'\n"), on},
      {exited(0, "UnattendedUpgrade='1d'\n"), on},
      // Refreshing the package lists installs nothing.
      {exited(0, "UpdateLists='1'\n"), partial},
      {exited(0, "UnattendedUpgrade='0'\nUpdateLists='1'\n"), partial},
      {exited(0, "Enable='0'\nUnattendedUpgrade='1'\n"), partial},
      // Nothing set anywhere: this apt system updates nothing by itself.
      {exited(0, ""), none},
      // apt that cannot read its own configuration, or does not answer in time.
      {exited(100, "E: Syntax error /etc/apt/apt.conf.d/99local:3\n"), {1, "unavailable"}},
      {outcome(Outcome::timedOut), {1, "unavailable"}},
  };
  runner.answer(QStringLiteral("systemctl is-active dnf-automatic.timer"), exited(0, "active\n"));
  tree.write(QStringLiteral("/usr/bin/unattended-upgrade"), "");
  for (const auto& [answer, expected] : cases) {
    runner.answer(aptConfig, answer);
    SCOPED_TRACE(answer.output.toStdString());
    expectCheck(check(kAutoUpdates), expected);
  }
  // The file alone, with apt answering nothing for it, still tells of a partial set-up.
  runner.answer(aptConfig, exited(0, ""));
  tree.write(QStringLiteral("/etc/apt/apt.conf.d/20auto-upgrades"), "// switched off\n");
  expectCheck(check(kAutoUpdates), partial);
}

// "apt remove unattended-upgrades" keeps its configuration files: apt still reads them as on,
// but nothing runs the upgrades. Only the program being there too makes it a pass.
TEST_F(LinuxAuditTest, AutomaticUpdatesNeedTheProgramAsWellAsTheSettings) {
  runner.answer(QStringLiteral("apt-config shell Enable APT::Periodic::Enable UnattendedUpgrade "
                               "APT::Periodic::Unattended-Upgrade UpdateLists "
                               "APT::Periodic::Update-Package-Lists"),
                exited(0, "UnattendedUpgrade='1'\nUpdateLists='1'\n"));
  tree.write(QStringLiteral("/etc/apt/apt.conf.d/20auto-upgrades"),
             "APT::Periodic::Update-Package-Lists \"1\";\n"
             "APT::Periodic::Unattended-Upgrade \"1\";\n");
  const Expected none{1, "noAutoUpdateService",
                      "Install and configure unattended-upgrades (Debian/Ubuntu) or "
                      "dnf-automatic (Fedora)"};
  const std::pair<const char*, Expected> cases[] = {
      {nullptr, none},
      {"/usr/share/unattended-upgrades/20auto-upgrades", none},
      {"/usr/bin/unattended-upgrade", {0, "unattendedUpgrades"}},
  };
  for (const auto& [file, expected] : cases) {
    if (file) tree.write(QString::fromLatin1(file), "");
    SCOPED_TRACE(file ? file : "nothing installed");
    expectCheck(check(kAutoUpdates), expected);
  }
}

TEST_F(LinuxAuditTest, AutomaticUpdatesWithoutApt) {
  const char* dnf = "systemctl is-active dnf-automatic.timer";
  runner.answer(QString::fromLatin1(dnf), exited(3, "inactive\n"));
  expectCheck(check(kAutoUpdates), {1, "noAutoUpdateService",
                                    "Install and configure unattended-upgrades (Debian/Ubuntu) or "
                                    "dnf-automatic (Fedora)"});
  runner.answer(QString::fromLatin1(dnf), exited(0, "active\n"));
  expectCheck(check(kAutoUpdates), {0, "dnfAutomatic"});
  runner.answer(QString::fromLatin1(dnf), outcome(Outcome::missing));
  expectCheck(check(kAutoUpdates), {1, "unavailable"});
}

// ---- disk encryption --------------------------------------------------------------------

TEST_F(LinuxAuditTest, DiskEncryption) {
  const QString lsblk = QStringLiteral("lsblk -o NAME,TYPE,FSTYPE --noheadings");
  expectCheck(check(kDisk), {1, "unavailable"});
  EXPECT_TRUE(check(kDisk).description().isEmpty());
  runner.answer(lsblk, exited(0, "sda disk\n└─sda1 part crypto_LUKS\n"));
  expectCheck(check(kDisk), {0, "luksDetected"});
  runner.answer(lsblk, exited(0, "vda disk\n└─vda1 part ext4\n"));
  expectCheck(check(kDisk), {2, "noEncryptedPartitions",
                             "Consider encrypting with LUKS during system installation"});
  // Without udev (a container, a restricted session) lsblk lists no file system type at all:
  // that listing cannot tell, so the check could not look.
  runner.answer(lsblk, exited(0, "sda  disk\n├─sda1 part\n└─sda2 part\nsr0  rom\n"));
  expectCheck(check(kDisk), {1, "unavailable"});
  runner.answer(lsblk, exited(0, ""));
  expectCheck(check(kDisk), {1, "unavailable"});
}

// ---- fail2ban ---------------------------------------------------------------------------

TEST_F(LinuxAuditTest, Fail2ban) {
  const QString service = QStringLiteral("systemctl is-active fail2ban");
  runner.answer(service, exited(3, "inactive\n"));
  expectCheck(check(kFail2ban), {1, "notInstalled", "Install fail2ban for brute-force protection"});
  tree.write(QStringLiteral("/usr/bin/dnf"), "");
  expectCheck(check(kFail2ban),
              {1, "notInstalled",
               "Run: sudo dnf install fail2ban && sudo systemctl enable --now fail2ban"});
  tree.write(QStringLiteral("/usr/sbin/fail2ban-client"), "");
  expectCheck(check(kFail2ban), {1, "notRunning", "Run: sudo systemctl enable --now fail2ban"});
  runner.answer(service, outcome(Outcome::timedOut));
  expectCheck(check(kFail2ban), {1, "unavailable"});
  runner.answer(service, exited(0, "active\n"));
  expectCheck(check(kFail2ban), {0, "active"});
}

TEST(LinuxFixTexts, PackageManagerAndFail2banFix) {
  const auto only = [](const char* path) {
    return [path](const QString& p) { return p == QString::fromLatin1(path); };
  };
  EXPECT_EQ(LinuxSecurityService::packageManager(only("/usr/bin/apt-get")),
            LinuxPackageManager::apt);
  EXPECT_EQ(LinuxSecurityService::packageManager(only("/usr/bin/zypper")),
            LinuxPackageManager::zypper);
  EXPECT_EQ(LinuxSecurityService::packageManager(only("/usr/bin/pacman")),
            LinuxPackageManager::pacman);
  EXPECT_EQ(LinuxSecurityService::packageManager(only("/usr/bin/apt")), std::nullopt);
  EXPECT_EQ(LinuxSecurityService::packageManager([](const QString&) { return true; }),
            LinuxPackageManager::apt);
  EXPECT_EQ(LinuxSecurityService::fail2banFix(false, LinuxPackageManager::pacman),
            QStringLiteral("Run: sudo pacman -S fail2ban && sudo systemctl enable --now fail2ban"));
  EXPECT_EQ(
      LinuxSecurityService::fail2banFix(false, LinuxPackageManager::zypper),
      QStringLiteral("Run: sudo zypper install fail2ban && sudo systemctl enable --now fail2ban"));
  EXPECT_EQ(LinuxSecurityService::fail2banFix(true, LinuxPackageManager::apt),
            QStringLiteral("Run: sudo systemctl enable --now fail2ban"));
}

// ---- mandatory access control -----------------------------------------------------------

TEST_F(LinuxAuditTest, MandatoryAccessControl) {
  const QString profiles = QStringLiteral("/sys/kernel/security/apparmor/profiles");
  expectCheck(check(kMac), {1, "noMac", "Consider enabling AppArmor or SELinux"});
  tree.write(profiles, "/usr/bin/man (complain)\nlsb_release (complain)\n");
  AuditCheckData mac = check(kMac);
  expectCheck(mac, {1, "apparmorProfiles", "Move AppArmor profiles to enforce mode (aa-enforce)"});
  EXPECT_EQ(mac.valueArgs(), (QStringList{"0", "2"}));
  tree.write(profiles, "/usr/bin/man (enforce)\nlsb_release (complain)\n");
  mac = check(kMac);
  expectCheck(mac, {0, "apparmorProfiles"});
  EXPECT_EQ(mac.currentValue(), QStringLiteral("AppArmor: 1 enforce, 1 complain"));
  tree.write(profiles, "");
  expectCheck(check(kMac), {1, "noMac", "Consider enabling AppArmor or SELinux"});

  runner.answer(QStringLiteral("getenforce"), exited(0, "Permissive\n"));
  mac = check(kMac);
  expectCheck(mac, {1, "selinuxMode", "Set SELinux to enforcing in /etc/selinux/config"});
  EXPECT_EQ(mac.valueArgs(), QStringList{"Permissive"});
  runner.answer(QStringLiteral("getenforce"), exited(0, "Enforcing\n"));
  expectCheck(check(kMac), {0, "selinuxMode"});
}

TEST_F(LinuxAuditTest, AppArmorListNotAllowedIsNotNoProfiles) {
  tree.makeUnreadable(QStringLiteral("/sys/kernel/security/apparmor/profiles"));
  expectCheck(check(kMac), {1, "unavailable"});
}

// ---- root account -----------------------------------------------------------------------

struct RootCase {
  const char* name;
  const char* passwd;  // nullptr: no /etc/passwd
  std::optional<ProbeResult> status;
  Expected expected;
};

class RootLoginTest : public LinuxAuditTest, public ::testing::WithParamInterface<RootCase> {};

TEST_P(RootLoginTest, ShellOrPasswordLocks) {
  if (GetParam().passwd) tree.write(QStringLiteral("/etc/passwd"), GetParam().passwd);
  if (GetParam().status) runner.answer(QStringLiteral("passwd -S root"), *GetParam().status);
  expectCheck(check(kRoot), GetParam().expected);
}

const char* kBashRoot = "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/:/usr/sbin/nologin\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, RootLoginTest,
    ::testing::Values(RootCase{"nologinShell",
                               "root:x:0:0:root:/root:/usr/sbin/nologin\n",
                               exited(0, "root P 01/01/2024 0 99999 7 -1\n"),
                               {0, "rootLoginRestricted"}},
                      RootCase{"falseShell",
                               "root:x:0:0:root:/root:/bin/false",
                               std::nullopt,
                               {0, "rootLoginRestricted"}},
                      RootCase{"passwordLocked",
                               kBashRoot,
                               exited(0, "root L 01/01/2024 0 99999 7 -1\n"),
                               {0, "rootLoginRestricted"}},
                      RootCase{"passwordSet",
                               kBashRoot,
                               exited(0, "root P 01/01/2024 0 99999 7 -1\n"),
                               {1, "rootLoginPossible", "Run: sudo passwd -l root"}},
                      RootCase{"noRootLine",
                               "daemon:x:1:1::/:/usr/sbin/nologin\n",
                               exited(0, "root P\n"),
                               {1, "rootLoginPossible", "Run: sudo passwd -l root"}},
                      // The password status needs root: passwd's refusal (1) says so, any
                      // other failure is no answer.
                      RootCase{
                          "statusNotAllowed", kBashRoot, exited(1, ""), {1, "needsAdministrator"}},
                      RootCase{"statusFailed", kBashRoot, exited(3, ""), {1, "unavailable"}},
                      RootCase{"statusToolMissing", kBashRoot, std::nullopt, {1, "unavailable"}},
                      RootCase{"noPasswdFile", nullptr, exited(0, "root L\n"), {1, "unavailable"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- pending security updates -----------------------------------------------------------

QString aptListing(int security, int other) {
  QString text = QStringLiteral("Listing...\n");
  for (int i = 0; i < security; ++i) {
    text += QStringLiteral("lib%1/stable-security 1.2 amd64 [upgradable from: 1.1]\n").arg(i);
  }
  for (int i = 0; i < other; ++i) {
    text += QStringLiteral("tool%1/stable-updates 2.0 amd64 [upgradable from: 1.9]\n").arg(i);
  }
  return text;
}

struct PendingCase {
  const char* name;
  std::optional<ProbeResult> apt;
  std::optional<ProbeResult> dnf;
  Expected expected;
  QStringList args = {};
};

class PendingUpdatesTest : public LinuxAuditTest,
                           public ::testing::WithParamInterface<PendingCase> {};

// apt counts from the package lists it last fetched: the value says how old they are, by the
// newest of their Release and Packages files.
TEST_F(LinuxAuditTest, PendingUpdatesSayHowOldThePackageListsAre) {
  const QString lists = QStringLiteral("/var/lib/apt/lists/");
  const auto listFile = [&](const char* name, qint64 hoursAgo) {
    tree.write(lists + QString::fromLatin1(name), "Origin: Debian\n");
    QFile file(tree.root() + lists + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-hoursAgo * 3600),
                                 QFileDevice::FileModificationTime));
  };
  tree.write(lists + QStringLiteral("lock"), "");
  listFile("deb.debian.org_debian_dists_bookworm_InRelease", 24 * 41 + 2);
  listFile("deb.debian.org_debian_dists_bookworm_main_binary-amd64_Packages", 24 * 41 + 3);
  listFile("deb.debian.org_debian-security_dists_bookworm-security_InRelease", 24 * 12 + 5);
  runner.answer(QStringLiteral("apt list --upgradable"), exited(0, aptListing(3, 1)));
  AuditCheckData pending = check(kPending);
  expectCheck(pending, {1, "securityUpdatesListsAge", "Run: sudo apt upgrade", 1});
  EXPECT_EQ(pending.valueArgs(), (QStringList{"3", "12"})) << "the newest list counts";
  EXPECT_EQ(auditValueText(*lookupAppLocalizations(QStringLiteral("en")), pending.valueArgs(),
                           pending.valueCode(), QString()),
            QStringLiteral("3 security updates available (package lists 12 days old)"));
  EXPECT_EQ(pending.currentValue(),
            QStringLiteral("3 security updates available (package lists 12 days old)"));

  runner.answer(QStringLiteral("apt list --upgradable"), exited(0, aptListing(0, 1)));
  pending = check(kPending);
  expectCheck(pending, {0, "upToDateListsAge"});
  EXPECT_EQ(auditValueText(*lookupAppLocalizations(QStringLiteral("de")), pending.valueArgs(),
                           pending.valueCode(), QString()),
            QStringLiteral("System ist aktuell (Paketlisten 12 Tage alt)"));

  listFile("deb.debian.org_debian-security_dists_bookworm-security_main_binary-amd64_Packages", 1);
  pending = check(kPending);
  expectCheck(pending, {0, "upToDateListsToday"});
  EXPECT_EQ(pending.currentValue(), QStringLiteral("System up to date (package lists from today)"));
}

TEST_P(PendingUpdatesTest, CountsByThePackageTool) {
  if (GetParam().apt) runner.answer(QStringLiteral("apt list --upgradable"), *GetParam().apt);
  if (GetParam().dnf) runner.answer(QStringLiteral("dnf check-update --security"), *GetParam().dnf);
  const AuditCheckData pending = check(kPending);
  expectCheck(pending, GetParam().expected);
  EXPECT_EQ(pending.valueArgs(), GetParam().args);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PendingUpdatesTest,
    ::testing::Values(
        PendingCase{
            "aptNone", exited(0, aptListing(0, 4)), std::nullopt, {0, "upToDate", std::nullopt, 1}},
        PendingCase{"aptFive",
                    exited(0, aptListing(5, 2)),
                    std::nullopt,
                    {1, "securityUpdatesAvailable", "Run: sudo apt upgrade", 1},
                    {"5"}},
        PendingCase{"aptSix",
                    exited(0, aptListing(6, 0)),
                    std::nullopt,
                    {2, "securityUpdatesAvailable", "Run: sudo apt upgrade", 2},
                    {"6"}},
        // Neither tool: nothing says the system is up to date.
        PendingCase{
            "noPackageTool", std::nullopt, std::nullopt, {1, "unavailable", std::nullopt, 1}},
        PendingCase{
            "aptFailsNoDnf", exited(100, "E: lists locked"), std::nullopt, {1, "unavailable"}},
        PendingCase{"aptTimedOut", outcome(Outcome::timedOut), std::nullopt, {1, "unavailable"}},
        PendingCase{"dnfNothing",
                    std::nullopt,
                    exited(0, "Last metadata expiration check: 0:10:00 ago.\n"),
                    {0, "upToDate", std::nullopt, 1}},
        PendingCase{"dnfListed",
                    std::nullopt,
                    exited(100, "\nopenssl.x86_64  3.0.9  updates\ncurl.x86_64  8.2  updates\n"),
                    {1, "updatesAvailable", "Run: sudo dnf upgrade --security", 1},
                    {"2"}},
        PendingCase{"dnfError",
                    std::nullopt,
                    exited(1, "Error: Failed to download metadata"),
                    {1, "unavailable"}},
        PendingCase{"dnf101", std::nullopt, exited(101, ""), {1, "unavailable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinuxValues, PendingUpdatesText) {
  EXPECT_EQ(LinuxSecurityService::pendingUpdatesValue(1, true).text,
            QStringLiteral("1 security update available"));
  EXPECT_EQ(LinuxSecurityService::pendingUpdatesValue(3, true).text,
            QStringLiteral("3 security updates available"));
  EXPECT_EQ(LinuxSecurityService::pendingUpdatesValue(1, false).text,
            QStringLiteral("1 update available"));
  EXPECT_EQ(LinuxSecurityService::pendingUpdatesValue(0, false).code, QStringLiteral("upToDate"));
}

// ---- the whole run ----------------------------------------------------------------------

TEST_F(LinuxAuditTest, WorkedExampleScoresEightyEight) {
  runner.answer(QStringLiteral("ufw status"), exited(0, "Status: active\n"));
  runner.answer(QStringLiteral("apt-config shell Enable APT::Periodic::Enable UnattendedUpgrade "
                               "APT::Periodic::Unattended-Upgrade UpdateLists "
                               "APT::Periodic::Update-Package-Lists"),
                exited(0, "UnattendedUpgrade='1'\n"));
  tree.write(QStringLiteral("/usr/bin/unattended-upgrade"), "");
  runner.answer(QStringLiteral("lsblk -o NAME,TYPE,FSTYPE --noheadings"),
                exited(0, "sda1 part crypto_LUKS\n"));
  runner.answer(QStringLiteral("systemctl is-active fail2ban"), exited(3, "inactive\n"));
  tree.write(QStringLiteral("/sys/kernel/security/apparmor/profiles"), "a (enforce)\n");
  tree.write(QStringLiteral("/etc/passwd"), "root:x:0:0:root:/root:/usr/sbin/nologin\n");
  runner.answer(QStringLiteral("apt list --upgradable"), exited(0, aptListing(3, 0)));
  const SecurityAuditData audit = run();
  QStringList ids;
  for (const AuditCheckData& c : audit.checks()) ids << c.id();
  EXPECT_EQ(ids,
            (QStringList{"linux_firewall", "ssh_config", "linux_auto_updates", "disk_encryption",
                         "fail2ban", "mac", "root_login", "pending_updates"}));
  EXPECT_EQ(audit.score(), 88u);
}

TEST_F(LinuxAuditTest, HungProbeLeavesOnlyItsCheckOpen) {
  // A hung probe is the runner's to end (it reports a time-out); the others are not held up.
  runner.answer(QStringLiteral("lsblk -o NAME,TYPE,FSTYPE --noheadings"),
                outcome(Outcome::timedOut));
  runner.answer(QStringLiteral("ufw status"), exited(0, "Status: active\n"));
  const SecurityAuditData audit = run();
  expectCheck(audit.checks().at(kDisk), {1, "unavailable"});
  expectCheck(audit.checks().at(kFirewall), {0, "ufwActive"});
}

}  // namespace
}  // namespace zt::app::security
