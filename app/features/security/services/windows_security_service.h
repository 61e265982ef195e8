#pragma once

#include <QFuture>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <utility>

#include "features/security/models/audit_check_builder.h"
#include "features/security/services/probe_runner.h"
#include "shared/utils/loop_task.h"

namespace zt::app::security {

// The Windows check set: eight protections read with reg, net and PowerShell. It only
// reads; fixes are settings links or instructions. Commands go through the probe runner
// (no shell); PowerShell runs without profile, non-interactive, with UTF-8 output.
class WindowsSecurityService {
 public:
  explicit WindowsSecurityService(ProbeRunner& runner);

  // The eight checks in their fixed order, scored. Never fails.
  QFuture<SecurityAuditData> runAudit();

  // (enabled profiles, disabled profiles)
  using Profiles = std::pair<int, int>;
  // (minimum length, lockout text)
  using PasswordPolicy = std::pair<int, QString>;
  // (drive, protected)
  using BitLocker = std::pair<QString, std::optional<bool>>;
  // (enabled, exists)
  using GuestAccount = std::pair<std::optional<bool>, bool>;

  static CheckValue firewallValue(int enabled, int disabled);
  static std::optional<Profiles> firewallProfilesFromJson(const QString& text);
  static std::optional<Profiles> firewallProfilesFromRegistry(const QString& base,
                                                              const QString& policy);
  static CheckValue uacValue(std::optional<int> value);
  static CheckValue autoUpdatesValue(std::optional<int> value, bool keyFound);
  static CheckValue passwordPolicyValue(int minLength, const QString& lockout);
  static std::optional<PasswordPolicy> passwordPolicyFromJson(const QString& text);
  static std::optional<PasswordPolicy> passwordPolicyFromNetAccounts(const QString& text);
  static CheckValue remoteDesktopValue(std::optional<int> value);
  static CheckValue bitLockerValue(std::optional<bool> isProtected, const QString& drive);
  static BitLocker bitLockerFromJson(const QString& text);
  static CheckValue guestAccountValue(std::optional<bool> enabled, bool exists);
  static std::optional<GuestAccount> guestAccountFromJson(const QString& text);
  static CheckValue smbV1Value(int exitCode, const QString& text);

  static std::optional<QJsonValue> json(const QString& text);
  static std::optional<bool> jsonBool(const QJsonValue& value);
  static std::optional<int> jsonInt(const QJsonValue& value);

 private:
  LoopTask<SecurityAuditData> audit();
  LoopTask<AuditCheckData> checkFirewall();
  LoopTask<AuditCheckData> checkUac();
  LoopTask<AuditCheckData> checkAutoUpdates();
  LoopTask<AuditCheckData> checkPasswordPolicy();
  LoopTask<AuditCheckData> checkRemoteDesktop();
  LoopTask<AuditCheckData> checkBitLocker();
  LoopTask<AuditCheckData> checkGuestAccount();
  LoopTask<AuditCheckData> checkSmbV1();
  QFuture<ProbeResult> powerShell(const QString& script);

  ProbeRunner& runner_;
};

}  // namespace zt::app::security
