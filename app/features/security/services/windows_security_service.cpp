#include "features/security/services/windows_security_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

namespace zt::app::security {

namespace {

const CheckIdentity kFirewall{QStringLiteral("windows_firewall"),
                              QStringLiteral("Windows Firewall"),
                              QStringLiteral("Windows Firewall protects against unauthorized "
                                             "incoming connections"),
                              2};
const CheckIdentity kUac{QStringLiteral("uac"), QStringLiteral("User Account Control (UAC)"),
                         QStringLiteral("UAC prevents unauthorized changes to the operating "
                                        "system by requiring admin approval"),
                         2};
const CheckIdentity kAutoUpdates{QStringLiteral("windows_auto_updates"),
                                 QStringLiteral("Automatic Updates"),
                                 QStringLiteral("Automatic updates ensure your system receives "
                                                "the latest security patches"),
                                 1};
const CheckIdentity kPasswordPolicy{QStringLiteral("password_policy"),
                                    QStringLiteral("Password Policy"),
                                    QStringLiteral("Strong password policies enforce minimum "
                                                   "length and account lockout settings"),
                                    1};
const CheckIdentity kRemoteDesktop{QStringLiteral("remote_desktop"),
                                   QStringLiteral("Remote Desktop"),
                                   QStringLiteral("Remote Desktop allows remote users to connect "
                                                  "and control your computer"),
                                   1};
const CheckIdentity kBitLocker{QStringLiteral("bitlocker"), QStringLiteral("BitLocker Encryption"),
                               QStringLiteral("Full-disk encryption protects your data if your "
                                              "device is lost or stolen"),
                               2};
const CheckIdentity kGuest{QStringLiteral("guest_account"), QStringLiteral("Guest Account"),
                           QStringLiteral("The Guest account should be disabled to prevent "
                                          "unauthorized local access"),
                           1};
const CheckIdentity kSmbV1{QStringLiteral("smbv1"), QStringLiteral("SMBv1 Protocol"),
                           QStringLiteral("SMBv1 is an outdated protocol with known "
                                          "vulnerabilities (WannaCry). It should be disabled"),
                           2};

const QString kNever = QStringLiteral("Never");

const char* const kFirewallScript =
    "Get-NetFirewallProfile -PolicyStore ActiveStore -ErrorAction Stop | ForEach-Object { "
    "[pscustomobject]@{ Name = [string]$_.Name; Enabled = [string]$_.Enabled } } | "
    "ConvertTo-Json -Compress";
const char* const kPasswordScript =
    "$c = [ADSI]\"WinNT://$env:COMPUTERNAME\"; [pscustomobject]@{ MinPasswordLength = "
    "$c.MinPasswordLength.Value; MaxBadPasswordsAllowed = $c.MaxBadPasswordsAllowed.Value } | "
    "ConvertTo-Json -Compress";
const char* const kBitLockerScript =
    "$d = $env:SystemDrive; $r = [ordered]@{ Drive = $d; Status = $null; Shell = $null }; try { "
    "$r.Status = [string](Get-BitLockerVolume -MountPoint $d -ErrorAction Stop).ProtectionStatus "
    "} catch {}; try { $r.Shell = (New-Object -ComObject "
    "Shell.Application).NameSpace(\"$d\\\").Self.ExtendedProperty(\"System.Volume."
    "BitLockerProtection\") } catch {}; [pscustomobject]$r | ConvertTo-Json -Compress";
const char* const kGuestScript =
    "$u = $null; try { $u = Get-LocalUser -ErrorAction Stop | Where-Object { $_.SID.Value -like "
    "'S-1-5-21-*-501' } | Select-Object -First 1 } catch {}; if ($u) { [pscustomobject]@{ Name "
    "= $u.Name; Enabled = [bool]$u.Enabled } | ConvertTo-Json -Compress } else { $c = "
    "Get-CimInstance -ClassName Win32_UserAccount -Filter 'LocalAccount=True' -ErrorAction Stop "
    "| Where-Object { $_.SID -like 'S-1-5-21-*-501' } | Select-Object -First 1; if ($c) { "
    "[pscustomobject]@{ Name = $c.Name; Enabled = -not $c.Disabled } | ConvertTo-Json "
    "-Compress } else { '{}' } }";
const char* const kSmbScript =
    "Get-SmbServerConfiguration | Select-Object -ExpandProperty EnableSMB1Protocol";

CodedValue coded(const char* code, const char* text, QStringList args = {}) {
  return {QString::fromLatin1(code), std::move(args), QString::fromUtf8(text)};
}

// The first match's group read as a decimal number (`unreadable` when it is not one).
std::optional<int> regDword(const QString& text, const QRegularExpression& pattern,
                            int unreadable) {
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const int value = match.captured(1).toInt(&ok, 10);
  return ok ? value : unreadable;
}

QList<QJsonObject> jsonObjects(const QString& text) {
  const std::optional<QJsonValue> value = WindowsSecurityService::json(text);
  QList<QJsonObject> objects;
  if (!value) return objects;
  if (value->isObject()) return {value->toObject()};
  if (!value->isArray()) return objects;
  for (const QJsonValue& element : value->toArray()) {
    if (element.isObject()) objects.append(element.toObject());
  }
  return objects;
}

QString lockout(std::optional<int> threshold) {
  if (!threshold || *threshold < 1) return kNever;
  return QString::number(*threshold);
}

QString firewallProfile(const QString& line) {
  const QString last = line.trimmed().split(u'\\').last().toLower();
  if (last == u"domainprofile") return QStringLiteral("domain");
  if (last == u"standardprofile" || last == u"privateprofile") return QStringLiteral("private");
  if (last == u"publicprofile") return QStringLiteral("public");
  return {};
}

QMap<QString, bool> firewallRegistry(const QString& text) {
  static const QRegularExpression kEnable(
      QStringLiteral(R"(^\s*EnableFirewall\s+REG_DWORD\s+0x([0-9a-fA-F]+)\s*$)"));
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
  QMap<QString, bool> profiles;
  QString current;
  for (const QString& line : text.split(kLineBreak)) {
    if (line.startsWith(QStringLiteral("HKEY_"))) {
      current = firewallProfile(line);
      continue;
    }
    const QRegularExpressionMatch match = kEnable.match(line);
    if (match.hasMatch() && !current.isEmpty()) {
      profiles[current] = match.captured(1).toLongLong(nullptr, 16) != 0;
    }
  }
  return profiles;
}

}  // namespace

WindowsSecurityService::WindowsSecurityService(ProbeRunner& runner) : runner_(runner) {}

QFuture<SecurityAuditData> WindowsSecurityService::runAudit() { return audit().future(); }

LoopTask<SecurityAuditData> WindowsSecurityService::audit() {
  const QList<QFuture<AuditCheckData>> running = {
      checkFirewall().future(),       checkUac().future(),           checkAutoUpdates().future(),
      checkPasswordPolicy().future(), checkRemoteDesktop().future(), checkBitLocker().future(),
      checkGuestAccount().future(),   checkSmbV1().future(),
  };
  QList<AuditCheckData> checks;
  for (const QFuture<AuditCheckData>& check : running) {
    QFuture<AuditCheckData> waiting = check;
    checks.append(co_await awaitFuture(waiting));
  }
  co_return scoredAudit(checks);
}

QFuture<ProbeResult> WindowsSecurityService::powerShell(const QString& script) {
  return runner_.run(
      QStringLiteral("powershell.exe"),
      {QStringLiteral("-NoProfile"), QStringLiteral("-NonInteractive"), QStringLiteral("-Command"),
       QStringLiteral("[Console]::OutputEncoding = [Text.Encoding]::UTF8; ") + script});
}

// ---- JSON helpers -----------------------------------------------------------------------

std::optional<QJsonValue> WindowsSecurityService::json(const QString& text) {
  QString t = text.trimmed();
  if (t.startsWith(QChar(0xFEFF))) t = t.mid(1).trimmed();
  if (t.isEmpty()) return std::nullopt;
  // Wrapped in an array so that a bare value (true, 3, "x") parses too.
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson((u'[' + t + u']').toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || document.array().size() != 1) return std::nullopt;
  return document.array().first();
}

std::optional<bool> WindowsSecurityService::jsonBool(const QJsonValue& value) {
  if (value.isBool()) return value.toBool();
  if (value.isDouble()) {
    if (value.toDouble() == 1) return true;
    if (value.toDouble() == 0) return false;
    return std::nullopt;
  }
  if (value.isString()) {
    const QString t = value.toString().trimmed().toLower();
    if (t == u"true" || t == u"1") return true;
    if (t == u"false" || t == u"0") return false;
  }
  return std::nullopt;
}

std::optional<int> WindowsSecurityService::jsonInt(const QJsonValue& value) {
  if (value.isDouble()) {
    const double d = value.toDouble();
    if (d != static_cast<double>(static_cast<long long>(d))) return std::nullopt;
    return static_cast<int>(d);
  }
  if (value.isString()) {
    bool ok = false;
    const int parsed = value.toString().trimmed().toInt(&ok, 10);
    if (ok) return parsed;
  }
  return std::nullopt;
}

// ---- firewall ---------------------------------------------------------------------------

std::optional<WindowsSecurityService::Profiles> WindowsSecurityService::firewallProfilesFromJson(
    const QString& text) {
  int enabled = 0;
  int disabled = 0;
  for (const QJsonObject& profile : jsonObjects(text)) {
    const std::optional<bool> on = jsonBool(profile.value(QStringLiteral("Enabled")));
    if (!on) continue;
    ++(*on ? enabled : disabled);
  }
  if (enabled == 0 && disabled == 0) return std::nullopt;
  return Profiles{enabled, disabled};
}

std::optional<WindowsSecurityService::Profiles>
WindowsSecurityService::firewallProfilesFromRegistry(const QString& base, const QString& policy) {
  QMap<QString, bool> profiles = firewallRegistry(base);
  const QMap<QString, bool> policies = firewallRegistry(policy);
  for (auto it = policies.begin(); it != policies.end(); ++it) profiles[it.key()] = it.value();
  if (profiles.isEmpty()) return std::nullopt;
  const int enabled = static_cast<int>(std::count(profiles.begin(), profiles.end(), true));
  return Profiles{enabled, static_cast<int>(profiles.size()) - enabled};
}

CheckValue WindowsSecurityService::firewallValue(int enabled, int disabled) {
  if (disabled == 0 && enabled > 0) return {0, coded("allProfilesOn", "All profiles enabled")};
  if (enabled <= 0) return {2, coded("firewallOff", "Firewall is off")};
  const QString n = QString::number(disabled);
  return {1,
          {QStringLiteral("profilesOff"),
           {n},
           disabled == 1 ? QStringLiteral("1 profile disabled")
                         : QStringLiteral("%1 profiles disabled").arg(n)}};
}

LoopTask<AuditCheckData> WindowsSecurityService::checkFirewall() {
  QFuture<ProbeResult> scriptRun = powerShell(QString::fromUtf8(kFirewallScript));
  const ProbeResult script = co_await awaitFuture(scriptRun);
  std::optional<Profiles> profiles;
  if (script.finished()) profiles = firewallProfilesFromJson(script.output);
  if (!profiles) {
    QFuture<ProbeResult> baseRun = runner_.run(
        QStringLiteral("reg"),
        {QStringLiteral("query"),
         QStringLiteral(
             "HKLM\\SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy"),
         QStringLiteral("/s"), QStringLiteral("/v"), QStringLiteral("EnableFirewall")});
    const ProbeResult base = co_await awaitFuture(baseRun);
    QFuture<ProbeResult> policyRun =
        runner_.run(QStringLiteral("reg"),
                    {QStringLiteral("query"),
                     QStringLiteral("HKLM\\SOFTWARE\\Policies\\Microsoft\\WindowsFirewall"),
                     QStringLiteral("/s"), QStringLiteral("/v"), QStringLiteral("EnableFirewall")});
    const ProbeResult policy = co_await awaitFuture(policyRun);
    profiles = firewallProfilesFromRegistry(base.output, policy.output);
  }
  if (!profiles) co_return unreadableCheck(kFirewall);
  const CheckValue value = firewallValue(profiles->first, profiles->second);
  std::optional<QString> fix;
  if (value.status != 0) fix = QStringLiteral("ms-settings:windowsdefender");
  co_return auditCheck(kFirewall, value.status, value.value, fix);
}

// ---- UAC, automatic updates, remote desktop ----------------------------------------------

CheckValue WindowsSecurityService::uacValue(std::optional<int> value) {
  if (!value) return {1, coded("uacUndetermined", "Could not determine UAC status")};
  if (*value == 1) return {0, coded("enabled", "Enabled")};
  return {2, coded("disabled", "Disabled")};
}

LoopTask<AuditCheckData> WindowsSecurityService::checkUac() {
  static const QRegularExpression kEnableLua(QStringLiteral(R"(EnableLUA\s+REG_DWORD\s+0x(\d+))"));
  QFuture<ProbeResult> queryRun = runner_.run(
      QStringLiteral("reg"),
      {QStringLiteral("query"),
       QStringLiteral("HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"),
       QStringLiteral("/v"), QStringLiteral("EnableLUA")});
  const ProbeResult query = co_await awaitFuture(queryRun);
  if (!query.finished()) co_return unreadableCheck(kUac);
  const CheckValue value = uacValue(regDword(query.output, kEnableLua, -1));
  std::optional<QString> fix;
  if (value.status != 0) fix = QStringLiteral("ms-settings:signinoptions");
  co_return auditCheck(kUac, value.status, value.value, fix);
}

CheckValue WindowsSecurityService::autoUpdatesValue(std::optional<int> value, bool keyFound) {
  if (!keyFound) return {0, coded("enabledDefaultPolicy", "Enabled (default policy)")};
  if (!value) return {0, coded("enabledDefault", "Enabled (default)")};
  if (*value != 0) return {2, coded("disabledByPolicy", "Disabled by policy")};
  return {0, coded("enabled", "Enabled")};
}

LoopTask<AuditCheckData> WindowsSecurityService::checkAutoUpdates() {
  static const QRegularExpression kNoAutoUpdate(
      QStringLiteral(R"(NoAutoUpdate\s+REG_DWORD\s+0x(\d+))"));
  QFuture<ProbeResult> queryRun = runner_.run(
      QStringLiteral("reg"),
      {QStringLiteral("query"),
       QStringLiteral("HKLM\\SOFTWARE\\Policies\\Microsoft\\Windows\\WindowsUpdate\\AU"),
       QStringLiteral("/v"), QStringLiteral("NoAutoUpdate")});
  const ProbeResult query = co_await awaitFuture(queryRun);
  if (!query.finished()) co_return unreadableCheck(kAutoUpdates);
  const bool keyFound = query.exitCode == 0;
  const std::optional<int> value =
      keyFound ? regDword(query.output, kNoAutoUpdate, 0) : std::nullopt;
  const CheckValue result = autoUpdatesValue(value, keyFound);
  std::optional<QString> fix;
  if (result.status != 0) fix = QStringLiteral("ms-settings:windowsupdate");
  co_return auditCheck(kAutoUpdates, result.status, result.value, fix);
}

CheckValue WindowsSecurityService::remoteDesktopValue(std::optional<int> value) {
  if (!value) return {0, coded("disabledDefault", "Disabled (default)")};
  if (*value == 1) return {0, coded("disabled", "Disabled")};
  return {1, coded("enabled", "Enabled")};
}

LoopTask<AuditCheckData> WindowsSecurityService::checkRemoteDesktop() {
  static const QRegularExpression kDenyTs(
      QStringLiteral(R"(fDenyTSConnections\s+REG_DWORD\s+0x(\d+))"));
  QFuture<ProbeResult> queryRun =
      runner_.run(QStringLiteral("reg"),
                  {QStringLiteral("query"),
                   QStringLiteral("HKLM\\SYSTEM\\CurrentControlSet\\Control\\Terminal Server"),
                   QStringLiteral("/v"), QStringLiteral("fDenyTSConnections")});
  const ProbeResult query = co_await awaitFuture(queryRun);
  if (!query.finished()) co_return unreadableCheck(kRemoteDesktop);
  const CheckValue value = remoteDesktopValue(regDword(query.output, kDenyTs, 1));
  std::optional<QString> fix;
  if (value.status != 0) fix = QStringLiteral("ms-settings:remotedesktop");
  co_return auditCheck(kRemoteDesktop, value.status, value.value, fix);
}

// ---- password policy --------------------------------------------------------------------

CheckValue WindowsSecurityService::passwordPolicyValue(int minLength, const QString& lockoutText) {
  if (minLength < 1) {
    return {2,
            {QStringLiteral("noMinPasswordLength"),
             {lockoutText},
             QStringLiteral("No minimum password length, Lockout: ") + lockoutText}};
  }
  const QString n = QString::number(minLength);
  const CodedValue value{QStringLiteral("passwordPolicy"),
                         {n, lockoutText},
                         QStringLiteral("Min length: %1, Lockout: %2").arg(n, lockoutText)};
  if (minLength < 8 || lockoutText == kNever) return {1, value};
  return {0, value};
}

std::optional<WindowsSecurityService::PasswordPolicy>
WindowsSecurityService::passwordPolicyFromJson(const QString& text) {
  const QList<QJsonObject> objects = jsonObjects(text);
  if (objects.isEmpty()) return std::nullopt;
  const std::optional<int> minLength =
      jsonInt(objects.first().value(QStringLiteral("MinPasswordLength")));
  if (!minLength) return std::nullopt;
  return PasswordPolicy{
      *minLength,
      lockout(jsonInt(objects.first().value(QStringLiteral("MaxBadPasswordsAllowed"))))};
}

std::optional<WindowsSecurityService::PasswordPolicy>
WindowsSecurityService::passwordPolicyFromNetAccounts(const QString& text) {
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
  QStringList values;
  for (const QString& line : text.split(kLineBreak)) {
    const qsizetype colon = line.lastIndexOf(u':');
    if (colon >= 0) values.append(line.mid(colon + 1).trimmed());
  }
  if (values.size() < 6) return std::nullopt;
  bool ok = false;
  const int minLength = values[3].toInt(&ok, 10);
  if (!ok) return std::nullopt;
  bool thresholdOk = false;
  const int threshold = values[5].toInt(&thresholdOk, 10);
  return PasswordPolicy{minLength,
                        lockout(thresholdOk ? std::optional<int>(threshold) : std::nullopt)};
}

LoopTask<AuditCheckData> WindowsSecurityService::checkPasswordPolicy() {
  QFuture<ProbeResult> scriptRun = powerShell(QString::fromUtf8(kPasswordScript));
  const ProbeResult script = co_await awaitFuture(scriptRun);
  std::optional<PasswordPolicy> policy;
  if (script.finished()) policy = passwordPolicyFromJson(script.output);
  if (!policy) {
    QFuture<ProbeResult> netRun = runner_.run(QStringLiteral("net"), {QStringLiteral("accounts")});
    const ProbeResult net = co_await awaitFuture(netRun);
    if (net.finished()) policy = passwordPolicyFromNetAccounts(net.output);
  }
  if (!policy) co_return unreadableCheck(kPasswordPolicy);
  const CheckValue value = passwordPolicyValue(policy->first, policy->second);
  std::optional<QString> fix;
  if (value.status != 0) {
    fix = QStringLiteral(
        "Run in a Command Prompt as administrator: net accounts /minpwlen:12 /lockoutthreshold:10");
  }
  co_return auditCheck(kPasswordPolicy, value.status, value.value, fix);
}

// ---- BitLocker --------------------------------------------------------------------------

WindowsSecurityService::BitLocker WindowsSecurityService::bitLockerFromJson(const QString& text) {
  const QList<QJsonObject> objects = jsonObjects(text);
  if (objects.isEmpty()) return {QStringLiteral("C:"), std::nullopt};
  const QJsonObject& object = objects.first();
  const QJsonValue drive = object.value(QStringLiteral("Drive"));
  const QString driveText = drive.isString() && !drive.toString().trimmed().isEmpty()
                                ? drive.toString().trimmed()
                                : QStringLiteral("C:");
  std::optional<bool> isProtected;
  const QJsonValue status = object.value(QStringLiteral("Status"));
  if (status.isString()) {
    const QString t = status.toString().trimmed().toLower();
    if (t == u"on" || t == u"1") isProtected = true;
    if (t == u"off" || t == u"0") isProtected = false;
  } else if (status.isDouble()) {
    if (status.toDouble() == 1) isProtected = true;
    if (status.toDouble() == 0) isProtected = false;
  }
  if (!isProtected) {
    const std::optional<int> shell = jsonInt(object.value(QStringLiteral("Shell")));
    if (shell == 1) isProtected = true;
    if (shell == 2) isProtected = false;
  }
  return {driveText, isProtected};
}

CheckValue WindowsSecurityService::bitLockerValue(std::optional<bool> isProtected,
                                                  const QString& drive) {
  if (!isProtected) {
    return {1, coded("bitlockerUnavailable", "BitLocker not available or requires admin")};
  }
  if (*isProtected) {
    return {0, {QStringLiteral("enabledOnDrive"), {drive}, QStringLiteral("Enabled on ") + drive}};
  }
  return {2, {QStringLiteral("disabledOnDrive"), {drive}, QStringLiteral("Disabled on ") + drive}};
}

LoopTask<AuditCheckData> WindowsSecurityService::checkBitLocker() {
  QFuture<ProbeResult> scriptRun = powerShell(QString::fromUtf8(kBitLockerScript));
  const ProbeResult script = co_await awaitFuture(scriptRun);
  if (!script.finished()) co_return unreadableCheck(kBitLocker);
  const auto [drive, isProtected] = bitLockerFromJson(script.output);
  const CheckValue value = bitLockerValue(isProtected, drive);
  std::optional<QString> fix;
  if (value.status != 0) fix = QStringLiteral("ms-settings:about");
  co_return auditCheck(kBitLocker, value.status, value.value, fix);
}

// ---- guest account ----------------------------------------------------------------------

std::optional<WindowsSecurityService::GuestAccount> WindowsSecurityService::guestAccountFromJson(
    const QString& text) {
  const std::optional<QJsonValue> value = json(text);
  if (!value || !value->isObject()) return std::nullopt;
  const QJsonObject object = value->toObject();
  if (object.isEmpty()) return GuestAccount{std::nullopt, false};
  return GuestAccount{jsonBool(object.value(QStringLiteral("Enabled"))), true};
}

CheckValue WindowsSecurityService::guestAccountValue(std::optional<bool> enabled, bool exists) {
  if (!exists) return {0, coded("accountMissing", "Account does not exist")};
  if (!enabled) return {1, coded("unknownStatus", "Unknown status")};
  if (*enabled) return {2, coded("active", "Active")};
  return {0, coded("disabled", "Disabled")};
}

LoopTask<AuditCheckData> WindowsSecurityService::checkGuestAccount() {
  QFuture<ProbeResult> scriptRun = powerShell(QString::fromUtf8(kGuestScript));
  const ProbeResult script = co_await awaitFuture(scriptRun);
  std::optional<GuestAccount> account;
  if (script.finished()) account = guestAccountFromJson(script.output);
  if (!account) co_return unreadableCheck(kGuest);
  const CheckValue value = guestAccountValue(account->first, account->second);
  std::optional<QString> fix;
  if (value.status != 0) {
    fix = QStringLiteral(
        "Run in PowerShell as administrator: Get-LocalUser | Where-Object { $_.SID -like "
        "'*-501' } | Disable-LocalUser");
  }
  co_return auditCheck(kGuest, value.status, value.value, fix);
}

// ---- SMBv1 ------------------------------------------------------------------------------

CheckValue WindowsSecurityService::smbV1Value(int exitCode, const QString& text) {
  if (exitCode != 0) {
    return {1, coded("smbModuleMissing", "Check unavailable (requires SMB PowerShell module)")};
  }
  const QString lower = text.toLower();
  if (lower == u"false") return {0, coded("disabled", "Disabled")};
  if (lower == u"true") return {2, coded("enabled", "Enabled")};
  return {1, {QStringLiteral("unknownRaw"), {text}, QStringLiteral("Unknown (%1)").arg(text)}};
}

LoopTask<AuditCheckData> WindowsSecurityService::checkSmbV1() {
  QFuture<ProbeResult> scriptRun = powerShell(QString::fromUtf8(kSmbScript));
  const ProbeResult script = co_await awaitFuture(scriptRun);
  if (!script.finished()) co_return unreadableCheck(kSmbV1);
  const CheckValue value = smbV1Value(script.exitCode, script.output.trimmed());
  std::optional<QString> fix;
  if (value.status == 2) fix = QStringLiteral("ms-settings:optionalfeatures");
  co_return auditCheck(kSmbV1, value.status, value.value, fix);
}

}  // namespace zt::app::security
