// The Windows check set against recorded reg, net and PowerShell output.

#include <gtest/gtest.h>

#include "features/security/services/windows_security_service.h"
#include "security_audit/fakes.h"
#include "support/bridge_test_support.h"

namespace zt::app::security {
namespace {

using testing::exited;
using testing::FakeProbeRunner;
using testing::outcome;
using zt::app::testing::valueOf;
using W = WindowsSecurityService;

// ---- parsers ----------------------------------------------------------------------------

TEST(WindowsParsers, FirewallProfilesFromJson) {
  EXPECT_EQ(
      W::firewallProfilesFromJson(
          R"([{"Name":"Domain","Enabled":"True"},{"Name":"Private","Enabled":"False"},{"Name":"Public","Enabled":"True"}])"),
      W::Profiles(2, 1));
  EXPECT_EQ(W::firewallProfilesFromJson(R"({"Name":"Public","Enabled":"True"})"),
            W::Profiles(1, 0));
  EXPECT_EQ(W::firewallProfilesFromJson(QChar(0xFEFF) +
                                        QStringLiteral(R"( [{"Enabled":1},{"Enabled":"maybe"}])")),
            W::Profiles(1, 0));
  EXPECT_EQ(W::firewallProfilesFromJson(R"([{"Enabled":"maybe"},{"Enabled":null}])"), std::nullopt);
  EXPECT_EQ(W::firewallProfilesFromJson("not json"), std::nullopt);
  EXPECT_EQ(W::firewallProfilesFromJson("   "), std::nullopt);
}

const char* kBaseRegistry =
    "\r\nHKEY_LOCAL_"
    "MACHINE\\SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\Domain"
    "Profile\r\n"
    "    EnableFirewall    REG_DWORD    0x1\r\n\r\n"
    "HKEY_LOCAL_"
    "MACHINE\\SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\Standa"
    "rdProfile\r\n"
    "    EnableFirewall    REG_DWORD    0x0\r\n\r\n"
    "HKEY_LOCAL_"
    "MACHINE\\SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\Public"
    "Profile\r\n"
    "    EnableFirewall    REG_DWORD    0x0\r\n"
    "End of search: 3 match(es) found.\r\n";

TEST(WindowsParsers, FirewallRegistryPolicyWins) {
  EXPECT_EQ(W::firewallProfilesFromRegistry(kBaseRegistry, ""), W::Profiles(1, 2));
  const char* policy =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Microsoft\\WindowsFirewall\\PublicProfile\n"
      "    EnableFirewall    REG_DWORD    0x1\n"
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Microsoft\\WindowsFirewall\\privateprofile\n"
      "    EnableFirewall    REG_DWORD    0xA\n";
  EXPECT_EQ(W::firewallProfilesFromRegistry(kBaseRegistry, policy), W::Profiles(3, 0));
  EXPECT_EQ(W::firewallProfilesFromRegistry("ERROR: The system was unable to find the key", ""),
            std::nullopt);
}

struct WindowsValueCase {
  const char* name;
  CheckValue actual;
  int status;
  const char* code;
  QStringList args = {};
  const char* text = nullptr;
};

class WindowsValueTest : public ::testing::TestWithParam<WindowsValueCase> {};

TEST_P(WindowsValueTest, StatusAndCodedValue) {
  const WindowsValueCase& c = GetParam();
  EXPECT_EQ(c.actual.status, c.status);
  EXPECT_EQ(c.actual.value.code, QString::fromLatin1(c.code));
  EXPECT_EQ(c.actual.value.args, c.args);
  if (c.text) {
    EXPECT_EQ(c.actual.value.text, QString::fromUtf8(c.text));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WindowsValueTest,
    ::testing::Values(
        WindowsValueCase{"allOn", W::firewallValue(3, 0), 0, "allProfilesOn"},
        WindowsValueCase{"allOff", W::firewallValue(0, 3), 2, "firewallOff"},
        WindowsValueCase{
            "oneOff", W::firewallValue(2, 1), 1, "profilesOff", {"1"}, "1 profile disabled"},
        WindowsValueCase{"uacOn", W::uacValue(1), 0, "enabled"},
        WindowsValueCase{"uacZero", W::uacValue(0), 2, "disabled"},
        WindowsValueCase{"uacAbsent", W::uacValue(std::nullopt), 1, "uacUndetermined"},
        WindowsValueCase{"updatesNoKey", W::autoUpdatesValue(std::nullopt, false), 0,
                         "enabledDefaultPolicy"},
        WindowsValueCase{"updatesNoValue", W::autoUpdatesValue(std::nullopt, true), 0,
                         "enabledDefault"},
        WindowsValueCase{"updatesOff", W::autoUpdatesValue(1, true), 2, "disabledByPolicy"},
        WindowsValueCase{"updatesOn", W::autoUpdatesValue(0, true), 0, "enabled"},
        WindowsValueCase{
            "noMinLength", W::passwordPolicyValue(0, "10"), 2, "noMinPasswordLength", {"10"}},
        WindowsValueCase{"eightNever",
                         W::passwordPolicyValue(8, "Never"),
                         1,
                         "passwordPolicy",
                         {"8", "Never"},
                         "Min length: 8, Lockout: Never"},
        WindowsValueCase{
            "twelveTen", W::passwordPolicyValue(12, "10"), 0, "passwordPolicy", {"12", "10"}},
        WindowsValueCase{
            "sevenTen", W::passwordPolicyValue(7, "10"), 1, "passwordPolicy", {"7", "10"}},
        WindowsValueCase{"rdpAbsent", W::remoteDesktopValue(std::nullopt), 0, "disabledDefault"},
        WindowsValueCase{"rdpDenied", W::remoteDesktopValue(1), 0, "disabled"},
        WindowsValueCase{"rdpAllowed", W::remoteDesktopValue(0), 1, "enabled"},
        WindowsValueCase{"bitlockerOn", W::bitLockerValue(true, "D:"), 0, "enabledOnDrive", {"D:"}},
        WindowsValueCase{
            "bitlockerOff", W::bitLockerValue(false, "C:"), 2, "disabledOnDrive", {"C:"}},
        WindowsValueCase{"bitlockerUnknown", W::bitLockerValue(std::nullopt, "C:"), 1,
                         "bitlockerUnavailable"},
        WindowsValueCase{"guestMissing", W::guestAccountValue(std::nullopt, false), 0,
                         "accountMissing"},
        WindowsValueCase{"guestOff", W::guestAccountValue(false, true), 0, "disabled"},
        WindowsValueCase{"guestOn", W::guestAccountValue(true, true), 2, "active"},
        WindowsValueCase{"guestUnknown", W::guestAccountValue(std::nullopt, true), 1,
                         "unknownStatus"},
        WindowsValueCase{"smbNoModule", W::smbV1Value(1, "False"), 1, "smbModuleMissing"},
        WindowsValueCase{"smbFalse", W::smbV1Value(0, "FALSE"), 0, "disabled"},
        WindowsValueCase{"smbTrue", W::smbV1Value(0, "True"), 2, "enabled"},
        WindowsValueCase{"smbEmpty", W::smbV1Value(0, ""), 1, "unknownRaw", {""}, "Unknown ()"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsParsers, PasswordPolicy) {
  EXPECT_EQ(W::passwordPolicyFromJson(R"({"MinPasswordLength":12,"MaxBadPasswordsAllowed":10})"),
            W::PasswordPolicy(12, "10"));
  EXPECT_EQ(W::passwordPolicyFromJson(R"({"MinPasswordLength":"8","MaxBadPasswordsAllowed":0})"),
            W::PasswordPolicy(8, "Never"));
  EXPECT_EQ(W::passwordPolicyFromJson(R"({"MinPasswordLength":null})"), std::nullopt);
  const char* net =
      "Force user logoff how long after time expires?:       Never\r\n"
      "Minimum password age (days):                          0\r\n"
      "Maximum password age (days):                          42\r\n"
      "Minimum password length:                              12\r\n"
      "Length of password history maintained:               None\r\n"
      "Lockout threshold:                                    Never\r\n"
      "Lockout duration (minutes):                           30\r\n"
      "The command completed successfully.\r\n";
  EXPECT_EQ(W::passwordPolicyFromNetAccounts(net), W::PasswordPolicy(12, "Never"));
  EXPECT_EQ(W::passwordPolicyFromNetAccounts("a: 1\nb: 2\nc: 3\nd: 4\ne: 5\n"), std::nullopt);
}

TEST(WindowsParsers, BitLockerAndGuest) {
  EXPECT_EQ(W::bitLockerFromJson(R"({"Drive":"D:","Status":"Unknown","Shell":1})"),
            W::BitLocker("D:", true));
  EXPECT_EQ(W::bitLockerFromJson(R"({"Status":"Off","Shell":null})"), W::BitLocker("C:", false));
  EXPECT_EQ(W::bitLockerFromJson(R"({"Drive":" ","Status":null,"Shell":2})"),
            W::BitLocker("C:", false));
  EXPECT_EQ(W::bitLockerFromJson(""), W::BitLocker("C:", std::nullopt));
  EXPECT_EQ(W::guestAccountFromJson("{}"), W::GuestAccount(std::nullopt, false));
  EXPECT_EQ(W::guestAccountFromJson(R"({"Name":"Guest","Enabled":null})"),
            W::GuestAccount(std::nullopt, true));
  EXPECT_EQ(W::guestAccountFromJson(R"({"Name":"Gast","Enabled":false})"),
            W::GuestAccount(false, true));
  EXPECT_EQ(W::guestAccountFromJson("[]"), std::nullopt);
}

// ---- the whole run ----------------------------------------------------------------------

TEST(WindowsAudit, RecordedMachine) {
  FakeProbeRunner runner;
  runner.answerContaining(
      "Get-NetFirewallProfile",
      exited(
          0,
          R"([{"Name":"Domain","Enabled":"True"},{"Name":"Private","Enabled":"True"},{"Name":"Public","Enabled":"False"}])"));
  runner.answer(
      "reg query HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System /v EnableLUA",
      exited(0, "\r\n    EnableLUA    REG_DWORD    0x1\r\n"));
  runner.answer(
      "reg query HKLM\\SOFTWARE\\Policies\\Microsoft\\Windows\\WindowsUpdate\\AU /v NoAutoUpdate",
      exited(1, "ERROR: The system was unable to find the specified registry key or value.\r\n"));
  runner.answerContaining("MinPasswordLength", exited(0, "garbage"));
  runner.answer("net accounts", exited(0, "a: Never\nb: 0\nc: 42\nd: 0\ne: None\nf: Never\n"));
  runner.answer(
      "reg query HKLM\\SYSTEM\\CurrentControlSet\\Control\\Terminal Server /v fDenyTSConnections",
      exited(0, "    fDenyTSConnections    REG_DWORD    0x0\r\n"));
  runner.answerContaining("Get-BitLockerVolume", outcome(ProbeResult::Outcome::timedOut));
  runner.answerContaining("Win32_UserAccount", exited(0, "{}"));
  runner.answerContaining("EnableSMB1Protocol", exited(0, "False\r\n"));
  WindowsSecurityService service(runner);
  const SecurityAuditData audit = valueOf(service.runAudit());
  QStringList seen;
  for (const AuditCheckData& c : audit.checks()) {
    seen << c.id() + u' ' + QString::number(c.status()) + u' ' + c.valueCode() + u' ' +
                c.fixAction().value_or(QStringLiteral("-"));
  }
  EXPECT_EQ(seen, (QStringList{
                      "windows_firewall 1 profilesOff ms-settings:windowsdefender",
                      "uac 0 enabled -",
                      "windows_auto_updates 0 enabledDefaultPolicy -",
                      "password_policy 2 noMinPasswordLength Run in a Command Prompt as "
                      "administrator: net accounts /minpwlen:12 /lockoutthreshold:10",
                      "remote_desktop 1 enabled ms-settings:remotedesktop",
                      "bitlocker 1 unavailable -",
                      "guest_account 0 accountMissing -",
                      "smbv1 0 disabled -",
                  }));
  // PowerShell runs without profile and non-interactive, never through a shell.
  EXPECT_TRUE(
      runner.calls.first().startsWith("powershell.exe -NoProfile -NonInteractive -Command"));
  // 10 + 20 + 15 + 0 + 7 + 10 + 15 + 20 = 97 of 140.
  EXPECT_EQ(audit.score(), 69u);
}

TEST(WindowsAudit, NothingAnswersEveryCheckUnreadable) {
  FakeProbeRunner runner;
  WindowsSecurityService service(runner);
  const SecurityAuditData audit = valueOf(service.runAudit());
  ASSERT_EQ(audit.checks().size(), 8);
  for (const AuditCheckData& c : audit.checks()) {
    EXPECT_EQ(c.status(), 1) << c.id().toStdString();
    EXPECT_FALSE(c.fixAction().has_value()) << c.id().toStdString();
  }
  EXPECT_EQ(audit.score(), 49u);
}

}  // namespace
}  // namespace zt::app::security
