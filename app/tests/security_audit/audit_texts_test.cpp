// Check names, descriptions and values in the catalogue's language, and the fix steps.

#include <gtest/gtest.h>

#include "features/security/models/audit_check_text.h"
#include "features/security/models/audit_fix.h"
#include "l10n/app_localizations.h"

namespace zt::app::security {
namespace {

std::unique_ptr<AppLocalizations> lang(const char* code) {
  return lookupAppLocalizations(QString::fromLatin1(code));
}

TEST(AuditCheckText, NamesAndDescriptionsById) {
  const auto en = lang("en");
  EXPECT_EQ(auditCheckName(*en, "bitlocker", "x"), QStringLiteral("BitLocker Encryption"));
  EXPECT_EQ(
      auditCheckDescription(*en, "bitlocker", "x"),
      QStringLiteral("Full-disk encryption protects your data if your device is lost or stolen"));
  EXPECT_EQ(auditCheckName(*en, "Firewall", "Own name"), QStringLiteral("Own name"));
  EXPECT_EQ(auditCheckDescription(*en, "nope", "Own text"), QStringLiteral("Own text"));
  EXPECT_EQ(auditCheckName(*lang("de"), "fail2ban", "x"), QStringLiteral("Fail2ban"));
  EXPECT_EQ(auditCheckName(*lang("fr"), "linux_firewall", "x"), QStringLiteral("Pare-feu"));
}

// Before the first audit the tab says which system's protections it checks: the running one.
TEST(AuditCheckText, TheEmptyTabNamesTheRunningSystemInEveryLanguage) {
  for (const char* code : {"en", "de", "es", "fr", "nl", "pt"}) {
    const auto l10n = lang(code);
    for (const QString os : {"Linux", "Windows", "macOS"}) {
      const QString body = l10n->audit_noAuditBody(os);
      EXPECT_TRUE(body.contains(os)) << code << " " << os.toStdString();
      for (const QString other : {"Linux", "Windows", "macOS"}) {
        if (other != os) {
          EXPECT_FALSE(body.contains(other)) << code << " " << os.toStdString();
        }
      }
    }
  }
}

struct ValueCase {
  const char* name;
  const char* language;
  const char* code;
  QStringList args;
  const char* expected;
};

class AuditValueTextTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AuditValueTextTest, WordsTheCodeOrFallsBack) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(auditValueText(*lang(c.language), c.args, QString::fromLatin1(c.code), "FALLBACK"),
            QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AuditValueTextTest,
    ::testing::Values(
        ValueCase{"on", "en", "on", {}, "On"},
        ValueCase{"onWithArgument", "en", "on", {"x"}, "FALLBACK"},
        ValueCase{"unknownCode", "en", "sparkly", {}, "FALLBACK"},
        ValueCase{"daysNotANumber", "en", "updatedDaysAgo", {"abc"}, "FALLBACK"},
        ValueCase{"daysZero", "en", "updatedDaysAgo", {"0"}, "Updated today"},
        ValueCase{"daysOne", "en", "updatedDaysAgo", {"1"}, "Updated 1 day ago"},
        ValueCase{"daysHex", "en", "updatedDaysAgo", {" 0x2 "}, "Updated 2 days ago"},
        ValueCase{"passwordNever",
                  "en",
                  "passwordPolicy",
                  {"8", "Never"},
                  "Min length: 8, Lockout: Never"},
        ValueCase{"passwordNeverGerman",
                  "de",
                  "passwordPolicy",
                  {"8", "Never"},
                  "Mindestlänge: 8, Sperre: Nie"},
        ValueCase{"passwordLowerNever",
                  "de",
                  "passwordPolicy",
                  {"8", "never"},
                  "Mindestlänge: 8, Sperre: never"},
        ValueCase{"noMinNever",
                  "fr",
                  "noMinPasswordLength",
                  {"Never"},
                  "Aucune longueur minimale de mot de passe, verrouillage : Jamais"},
        ValueCase{"raw", "nl", "raw", {"xyz"}, "xyz"},
        ValueCase{"securityUpdates",
                  "en",
                  "securityUpdatesAvailable",
                  {"3"},
                  "3 security updates available"},
        ValueCase{"securityUpdateOne",
                  "en",
                  "securityUpdatesAvailable",
                  {"1"},
                  "1 security update available"},
        ValueCase{
            "apparmor", "en", "apparmorProfiles", {"4", "0"}, "AppArmor: 4 enforce, 0 complain"},
        ValueCase{
            "unavailable", "es", "unavailable", {}, "Comprobación no disponible en este sistema"},
        ValueCase{"unknownRawEmpty", "en", "unknownRaw", {""}, "Unknown ()"},
        ValueCase{"profilesOffPortugueseZero", "pt", "profilesOff", {"0"}, "0 perfis desativados"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AuditSeverityLabel, UnknownSeverityIsAdvisory) {
  const auto en = lang("en");
  EXPECT_EQ(auditSeverityLabel(*en, 2), QStringLiteral("Critical"));
  EXPECT_EQ(auditSeverityLabel(*en, 1), QStringLiteral("Important"));
  EXPECT_EQ(auditSeverityLabel(*en, 7), QStringLiteral("Advisory"));
}

// ---- fixes ------------------------------------------------------------------------------

struct FixCase {
  const char* name;
  const char* fixAction;
  std::optional<const char*> command;
  const char* text;
};

class AuditFixStepsTest : public ::testing::TestWithParam<FixCase> {};

TEST_P(AuditFixStepsTest, MatchesTheExactTrimmedText) {
  const AuditFixSteps steps = auditFixSteps(*lang("en"), QString::fromUtf8(GetParam().fixAction));
  if (GetParam().command) {
    EXPECT_EQ(steps.command, QString::fromUtf8(*GetParam().command));
  } else {
    EXPECT_FALSE(steps.command.has_value());
  }
  EXPECT_EQ(steps.text, QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AuditFixStepsTest,
    ::testing::Values(
        FixCase{"ufwPadded", "  Run: sudo ufw enable \n", "sudo ufw enable",
                "Turn the firewall on in a terminal:"},
        FixCase{"ufwLowerCase", "run: sudo ufw enable", std::nullopt, "run: sudo ufw enable"},
        FixCase{"fail2banInstall", "Install fail2ban for brute-force protection",
                "sudo systemctl enable --now fail2ban",
                "Install Fail2ban with your distribution's package manager, then start it in a "
                "terminal:"},
        FixCase{"fail2banPacman",
                "Run: sudo pacman -S fail2ban && sudo systemctl enable --now fail2ban",
                "sudo pacman -S fail2ban && sudo systemctl enable --now fail2ban",
                "Install and enable Fail2ban in a terminal:"},
        FixCase{"fail2banDnf",
                "Run: sudo dnf install fail2ban && sudo systemctl enable --now fail2ban",
                "sudo dnf install fail2ban && sudo systemctl enable --now fail2ban",
                "Install and enable Fail2ban in a terminal:"},
        FixCase{"sshTwoLines",
                "Edit /etc/ssh/sshd_config: set PermitRootLogin no, PasswordAuthentication no",
                "PermitRootLogin no\nPasswordAuthentication no",
                "Edit /etc/ssh/sshd_config, set these two lines, then restart the SSH server:"},
        // Each setting named with the file and line the server read it from.
        FixCase{"sshWhereRead",
                "Edit /etc/ssh/sshd_config.d/50-cloud.conf, line 3: set PermitRootLogin no\n"
                "Edit /etc/ssh/sshd_config: add PasswordAuthentication no at its start",
                "PermitRootLogin no\nPasswordAuthentication no",
                "The SSH server keeps the first value it reads. Set these lines where it reads "
                "them, then restart the SSH server:\nPermitRootLogin no: in "
                "/etc/ssh/sshd_config.d/50-cloud.conf, line 3\nPasswordAuthentication no: at the "
                "start of /etc/ssh/sshd_config"},
        FixCase{"sshStepAndOtherText",
                "Edit /etc/ssh/sshd_config, line 3: set PermitRootLogin no\nthen reboot",
                std::nullopt,
                "Edit /etc/ssh/sshd_config, line 3: set PermitRootLogin no\nthen reboot"},
        FixCase{"luksWithoutCommand", "Consider encrypting with LUKS during system installation",
                std::nullopt, "Consider encrypting with LUKS during system installation."},
        FixCase{"guestPowerShell",
                "Run in PowerShell as administrator: Get-LocalUser | Where-Object { $_.SID -like "
                "'*-501' } | Disable-LocalUser",
                "Get-LocalUser | Where-Object { $_.SID -like '*-501' } | Disable-LocalUser",
                "Disable the Guest account from PowerShell run as administrator:"},
        FixCase{"unknownText", " Do something ", std::nullopt, "Do something"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AuditFixLink, OnlySettingsSchemes) {
  EXPECT_TRUE(auditFixLink("ms-settings:windowsupdate").has_value());
  EXPECT_TRUE(auditFixLink(" MS-SETTINGS:about ").has_value());
  EXPECT_TRUE(auditFixLink("x-apple.systempreferences:com.apple.preference.security?FileVault")
                  .has_value());
  EXPECT_FALSE(auditFixLink("https://example.com/fix").has_value());
  EXPECT_FALSE(auditFixLink("Run: sudo ufw enable").has_value());
  EXPECT_FALSE(auditFixLink("").has_value());
}

}  // namespace
}  // namespace zt::app::security
