#include "features/security/models/audit_check_text.h"

#include <QHash>
#include <functional>
#include <optional>

#include "l10n/app_localizations.h"

namespace zt::app::security {

namespace {

using Text = std::function<QString(const AppLocalizations&)>;

struct CheckTexts {
  Text name;
  Text description;
};

Text fixed(const char* text) {
  return [text](const AppLocalizations&) { return QString::fromUtf8(text); };
}

#define ZT_KEY(key) [](const AppLocalizations& l) { return l.key(); }

const QHash<QString, CheckTexts>& checkTexts() {
  static const QHash<QString, CheckTexts> kTexts = {
      {QStringLiteral("firewall"), {ZT_KEY(audit_nameFirewall), ZT_KEY(audit_descFirewall)}},
      {QStringLiteral("filevault"), {fixed("FileVault"), ZT_KEY(audit_descFilevault)}},
      {QStringLiteral("gatekeeper"), {fixed("Gatekeeper"), ZT_KEY(audit_descGatekeeper)}},
      {QStringLiteral("sip"), {ZT_KEY(audit_nameSip), ZT_KEY(audit_descSip)}},
      {QStringLiteral("auto_updates"),
       {ZT_KEY(audit_nameAutoUpdates), ZT_KEY(audit_descAutoUpdates)}},
      {QStringLiteral("remote_login"),
       {ZT_KEY(audit_nameRemoteLogin), ZT_KEY(audit_descRemoteLogin)}},
      {QStringLiteral("screen_sharing"),
       {ZT_KEY(audit_nameScreenSharing), ZT_KEY(audit_descScreenSharing)}},
      {QStringLiteral("xprotect"), {fixed("XProtect"), ZT_KEY(audit_descXprotect)}},
      {QStringLiteral("windows_firewall"),
       {ZT_KEY(audit_nameWindowsFirewall), ZT_KEY(audit_descWindowsFirewall)}},
      {QStringLiteral("uac"), {ZT_KEY(audit_nameUac), ZT_KEY(audit_descUac)}},
      {QStringLiteral("windows_auto_updates"),
       {ZT_KEY(audit_nameAutoUpdates), ZT_KEY(audit_descWindowsAutoUpdates)}},
      {QStringLiteral("password_policy"),
       {ZT_KEY(audit_namePasswordPolicy), ZT_KEY(audit_descPasswordPolicy)}},
      {QStringLiteral("remote_desktop"),
       {ZT_KEY(audit_nameRemoteDesktop), ZT_KEY(audit_descRemoteDesktop)}},
      {QStringLiteral("bitlocker"),
       {ZT_KEY(audit_nameBitlocker), ZT_KEY(audit_descDiskEncryption)}},
      {QStringLiteral("guest_account"),
       {ZT_KEY(audit_nameGuestAccount), ZT_KEY(audit_descGuestAccount)}},
      {QStringLiteral("smbv1"), {ZT_KEY(audit_nameSmbv1), ZT_KEY(audit_descSmbv1)}},
      {QStringLiteral("linux_firewall"),
       {ZT_KEY(audit_nameFirewall), ZT_KEY(audit_descLinuxFirewall)}},
      {QStringLiteral("ssh_config"), {ZT_KEY(audit_nameSshConfig), ZT_KEY(audit_descSshConfig)}},
      {QStringLiteral("linux_auto_updates"),
       {ZT_KEY(audit_nameAutoUpdates), ZT_KEY(audit_descLinuxAutoUpdates)}},
      {QStringLiteral("fail2ban"), {fixed("Fail2ban"), ZT_KEY(audit_descFail2ban)}},
      {QStringLiteral("mac"), {ZT_KEY(audit_nameMac), ZT_KEY(audit_descMac)}},
      {QStringLiteral("root_login"), {ZT_KEY(audit_nameRootLogin), ZT_KEY(audit_descRootLogin)}},
      {QStringLiteral("pending_updates"),
       {ZT_KEY(audit_namePendingUpdates), ZT_KEY(audit_descPendingUpdates)}},
      {QStringLiteral("disk_encryption"),
       {ZT_KEY(audit_nameDiskEncryption), ZT_KEY(audit_descDiskEncryption)}},
  };
  return kTexts;
}

// Whole number with optional sign, decimal or after "0x" hexadecimal.
std::optional<int> wholeNumber(const QString& text) {
  QString t = text.trimmed();
  bool negative = false;
  if (t.startsWith(u'-') || t.startsWith(u'+')) {
    negative = t.startsWith(u'-');
    t = t.mid(1);
  }
  bool ok = false;
  const int value = t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)
                        ? t.mid(2).toInt(&ok, 16)
                        : t.toInt(&ok, 10);
  if (!ok || t.isEmpty() || !t.at(0).isDigit()) return std::nullopt;
  return negative ? -value : value;
}

using ValueText = std::function<QString(const AppLocalizations&, const QStringList&)>;

struct ValueRule {
  int argCount;
  ValueText text;
};

#define ZT_VALUE(key)                                                        \
  ValueRule {                                                                \
    0, [](const AppLocalizations& l, const QStringList&) { return l.key(); } \
  }
#define ZT_VALUE1(key)                                                             \
  ValueRule {                                                                      \
    1, [](const AppLocalizations& l, const QStringList& a) { return l.key(a[0]); } \
  }
#define ZT_COUNT(key)                                                                            \
  ValueRule {                                                                                    \
    1, [](const AppLocalizations& l, const QStringList& a) { return l.key(*wholeNumber(a[0])); } \
  }

QString lockoutText(const AppLocalizations& l, const QString& lockout) {
  return lockout == u"Never" ? l.audit_valueNever() : lockout;
}

const QHash<QString, ValueRule>& valueRules() {
  static const QHash<QString, ValueRule> kRules = {
      {QStringLiteral("on"), ZT_VALUE(common_on)},
      {QStringLiteral("off"), ZT_VALUE(common_off)},
      {QStringLiteral("onBlockAll"), ZT_VALUE(audit_valueOnBlockAll)},
      {QStringLiteral("unknownState"), ZT_VALUE1(audit_valueUnknownState)},
      {QStringLiteral("enabled"), ZT_VALUE(common_enabled)},
      {QStringLiteral("disabled"), ZT_VALUE(common_disabled)},
      {QStringLiteral("running"), ZT_VALUE(audit_valueRunning)},
      {QStringLiteral("notRunning"), ZT_VALUE(audit_valueNotRunning)},
      {QStringLiteral("unreadable"), ZT_VALUE(audit_valueUnreadable)},
      {QStringLiteral("unreadableDetail"), ZT_VALUE1(audit_valueUnreadableDetail)},
      {QStringLiteral("readError"), ZT_VALUE1(audit_valueReadError)},
      {QStringLiteral("error"), ZT_VALUE1(audit_valueError)},
      {QStringLiteral("raw"),
       {1, [](const AppLocalizations&, const QStringList& a) { return a[0]; }}},
      {QStringLiteral("updatedDaysAgo"), ZT_COUNT(audit_valueUpdatedDaysAgo)},
      {QStringLiteral("updatedDaysAgoStale"), ZT_COUNT(audit_valueUpdatedDaysAgoStale)},
      {QStringLiteral("updatedDaysAgoVeryStale"), ZT_COUNT(audit_valueUpdatedDaysAgoVeryStale)},
      {QStringLiteral("noModificationDate"), ZT_VALUE(audit_valueNoModificationDate)},
      {QStringLiteral("bundleNotFound"), ZT_VALUE(audit_valueBundleNotFound)},
      {QStringLiteral("unavailable"), ZT_VALUE(audit_valueUnavailable)},
      {QStringLiteral("active"), ZT_VALUE(audit_valueActive)},
      {QStringLiteral("unknownStatus"), ZT_VALUE(audit_valueUnknownStatus)},
      {QStringLiteral("notInstalled"), ZT_VALUE(audit_valueNotInstalled)},
      {QStringLiteral("allProfilesOn"), ZT_VALUE(audit_valueAllProfilesOn)},
      {QStringLiteral("profilesOff"), ZT_COUNT(audit_valueProfilesOff)},
      {QStringLiteral("firewallOff"), ZT_VALUE(audit_valueFirewallOff)},
      {QStringLiteral("uacUndetermined"), ZT_VALUE(audit_valueUacUndetermined)},
      {QStringLiteral("enabledDefault"), ZT_VALUE(audit_valueEnabledDefault)},
      {QStringLiteral("enabledDefaultPolicy"), ZT_VALUE(audit_valueEnabledDefaultPolicy)},
      {QStringLiteral("disabledByPolicy"), ZT_VALUE(audit_valueDisabledByPolicy)},
      {QStringLiteral("disabledDefault"), ZT_VALUE(audit_valueDisabledDefault)},
      {QStringLiteral("passwordPolicy"),
       {2,
        [](const AppLocalizations& l, const QStringList& a) {
          return l.audit_valuePasswordPolicy(a[0], lockoutText(l, a[1]));
        }}},
      {QStringLiteral("noMinPasswordLength"),
       {1,
        [](const AppLocalizations& l, const QStringList& a) {
          return l.audit_valueNoMinPasswordLength(lockoutText(l, a[0]));
        }}},
      {QStringLiteral("bitlockerUnavailable"), ZT_VALUE(audit_valueBitlockerUnavailable)},
      {QStringLiteral("enabledOnDrive"), ZT_VALUE1(audit_valueEnabledOnDrive)},
      {QStringLiteral("disabledOnDrive"), ZT_VALUE1(audit_valueDisabledOnDrive)},
      {QStringLiteral("accountMissing"), ZT_VALUE(audit_valueAccountMissing)},
      {QStringLiteral("smbModuleMissing"), ZT_VALUE(audit_valueSmbModuleMissing)},
      {QStringLiteral("unknownRaw"), ZT_VALUE1(audit_valueUnknownRaw)},
      {QStringLiteral("ufwActive"), ZT_VALUE(audit_valueUfwActive)},
      {QStringLiteral("ufwInactive"), ZT_VALUE(audit_valueUfwInactive)},
      {QStringLiteral("firewalldRunning"), ZT_VALUE(audit_valueFirewalldRunning)},
      {QStringLiteral("firewalldNotRunning"), ZT_VALUE(audit_valueFirewalldNotRunning)},
      {QStringLiteral("iptablesRules"), ZT_VALUE(audit_valueIptablesRules)},
      {QStringLiteral("nftablesRules"), ZT_VALUE(audit_valueNftablesRules)},
      {QStringLiteral("noFirewall"), ZT_VALUE(audit_valueNoFirewall)},
      {QStringLiteral("sshNotInstalled"), ZT_VALUE(audit_valueSshNotInstalled)},
      {QStringLiteral("sshSecure"), ZT_VALUE(audit_valueSshSecure)},
      {QStringLiteral("sshRootLogin"), ZT_VALUE(audit_valueSshRootLogin)},
      {QStringLiteral("sshPasswordAuth"), ZT_VALUE(audit_valueSshPasswordAuth)},
      {QStringLiteral("sshRootLoginAndPasswordAuth"),
       ZT_VALUE(audit_valueSshRootLoginAndPasswordAuth)},
      {QStringLiteral("unattendedUpgrades"), ZT_VALUE(audit_valueUnattendedUpgrades)},
      {QStringLiteral("autoUpdatesPartial"), ZT_VALUE(audit_valueAutoUpdatesPartial)},
      {QStringLiteral("dnfAutomatic"), ZT_VALUE(audit_valueDnfAutomatic)},
      {QStringLiteral("noAutoUpdateService"), ZT_VALUE(audit_valueNoAutoUpdateService)},
      {QStringLiteral("luksDetected"), ZT_VALUE(audit_valueLuksDetected)},
      {QStringLiteral("noEncryptedPartitions"), ZT_VALUE(audit_valueNoEncryptedPartitions)},
      {QStringLiteral("selinuxMode"), ZT_VALUE1(audit_valueSelinuxMode)},
      {QStringLiteral("apparmorProfiles"),
       {2, [](const AppLocalizations& l,
              const QStringList& a) { return l.audit_valueApparmorProfiles(a[0], a[1]); }}},
      {QStringLiteral("noMac"), ZT_VALUE(audit_valueNoMac)},
      {QStringLiteral("rootLoginRestricted"), ZT_VALUE(audit_valueRootLoginRestricted)},
      {QStringLiteral("rootLoginPossible"), ZT_VALUE(audit_valueRootLoginPossible)},
      {QStringLiteral("needsAdministrator"), ZT_VALUE(audit_valueNeedsAdministrator)},
      {QStringLiteral("upToDate"), ZT_VALUE(audit_valueUpToDate)},
      {QStringLiteral("securityUpdatesAvailable"), ZT_COUNT(audit_valueSecurityUpdatesAvailable)},
      {QStringLiteral("updatesAvailable"), ZT_COUNT(audit_valueUpdatesAvailable)},
      {QStringLiteral("upToDateListsToday"), ZT_VALUE(audit_valueUpToDateListsToday)},
      {QStringLiteral("upToDateListsAge"), ZT_COUNT(audit_valueUpToDateListsAge)},
      {QStringLiteral("securityUpdatesListsToday"), ZT_COUNT(audit_valueSecurityUpdatesListsToday)},
      {QStringLiteral("securityUpdatesListsAge"),
       {2,
        [](const AppLocalizations& l, const QStringList& a) {
          return l.audit_valueSecurityUpdatesListsAge(*wholeNumber(a[0]),
                                                      wholeNumber(a[1]).value_or(0));
        }}},
  };
  return kRules;
}

bool isCountCode(const QString& code) {
  static const QStringList kCounts = {
      QStringLiteral("updatedDaysAgo"),           QStringLiteral("updatedDaysAgoStale"),
      QStringLiteral("updatedDaysAgoVeryStale"),  QStringLiteral("profilesOff"),
      QStringLiteral("securityUpdatesAvailable"), QStringLiteral("updatesAvailable"),
      QStringLiteral("upToDateListsAge"),         QStringLiteral("securityUpdatesListsToday"),
      QStringLiteral("securityUpdatesListsAge")};
  return kCounts.contains(code);
}

}  // namespace

QString auditCheckName(const AppLocalizations& l, const QString& id, const QString& fallback) {
  const auto found = checkTexts().constFind(id);
  return found == checkTexts().cend() ? fallback : found->name(l);
}

QString auditCheckDescription(const AppLocalizations& l, const QString& id,
                              const QString& fallback) {
  const auto found = checkTexts().constFind(id);
  return found == checkTexts().cend() ? fallback : found->description(l);
}

QString auditValueText(const AppLocalizations& l, const QStringList& args, const QString& code,
                       const QString& fallback) {
  const auto rule = valueRules().constFind(code);
  if (rule == valueRules().cend() || rule->argCount != args.size()) return fallback;
  if (isCountCode(code) && !wholeNumber(args[0])) return fallback;
  return rule->text(l, args);
}

QString auditSeverityLabel(const AppLocalizations& l, int severity) {
  switch (severity) {
    case 2:
      return l.security_severityCritical();
    case 1:
      return l.security_severityImportant();
    default:
      return l.security_severityAdvisory();
  }
}

QString nameText(const AppLocalizations& l, const AuditCheckData& check) {
  return auditCheckName(l, check.id(), check.name());
}

QString descriptionText(const AppLocalizations& l, const AuditCheckData& check) {
  return auditCheckDescription(l, check.id(), check.description());
}

QString valueText(const AppLocalizations& l, const AuditCheckData& check) {
  return auditValueText(l, check.valueArgs(), check.valueCode(), check.currentValue());
}

}  // namespace zt::app::security
