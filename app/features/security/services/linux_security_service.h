#pragma once

#include <QFuture>
#include <QString>
#include <functional>
#include <optional>

#include "features/security/models/audit_check_builder.h"
#include "features/security/services/probe_runner.h"
#include "features/security/services/sshd_config_text.h"
#include "features/security/services/system_files.h"
#include "shared/utils/loop_task.h"

namespace zt::app::security {

enum class LinuxPackageManager { apt, dnf, zypper, pacman };

// The Linux check set: eight protections read with the distribution's query tools and
// configuration files. It only reads; fixes are instructions for the user. A probe that
// cannot read its source (not allowed, not installed where the answer depends on it, out of
// time) makes its check "could not check", never a pass or a failure.
class LinuxSecurityService {
 public:
  LinuxSecurityService(ProbeRunner& runner, SystemFiles files);

  // The eight checks in their fixed order, scored. Never fails.
  QFuture<SecurityAuditData> runAudit();

  static CheckValue sshConfigValue(const QString& text);
  static CheckValue sshConfigValue(const QList<SshdConfigLine>& lines);
  static CodedValue pendingUpdatesValue(int count, bool security);
  // The security updates apt counted, with the age of the package lists it counted them from
  // (whole days; none when unknown).
  static CodedValue pendingUpdatesValue(int count, std::optional<int> listsAgeDays);
  static std::optional<LinuxPackageManager> packageManager(
      const std::function<bool(const QString&)>& exists);
  static QString fail2banFix(bool installed, std::optional<LinuxPackageManager> manager);

 private:
  LoopTask<SecurityAuditData> audit();
  LoopTask<AuditCheckData> checkFirewall();
  LoopTask<AuditCheckData> checkSshConfig();
  LoopTask<AuditCheckData> checkAutoUpdates();
  LoopTask<AuditCheckData> checkDiskEncryption();
  LoopTask<AuditCheckData> checkFail2ban();
  LoopTask<AuditCheckData> checkMandatoryAccessControl();
  LoopTask<AuditCheckData> checkRootLogin();
  LoopTask<AuditCheckData> checkPendingUpdates();
  // Whether a program is in one of the system's program folders.
  bool installed(const QString& program) const;
  // Whole days since apt's package lists were last fetched; none when there are none.
  std::optional<int> aptListsAgeDays() const;

  ProbeRunner& runner_;
  SystemFiles files_;
};

}  // namespace zt::app::security
