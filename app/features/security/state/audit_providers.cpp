#include "features/security/state/audit_providers.h"

#include "bridge/api.h"
#include "core/providers/app_providers.h"
#include "features/security/services/linux_security_service.h"
#include "features/security/services/shell_audit_feedback.h"
#include "features/security/services/windows_security_service.h"

namespace zt::app::security {

namespace {

AuditRunner linuxRunner() {
  auto probes = std::make_shared<ProcessProbeRunner>();
  auto service = std::make_shared<LinuxSecurityService>(*probes, SystemFiles());
  return [probes, service] { return service->runAudit(); };
}

AuditRunner windowsRunner() {
  auto probes = std::make_shared<ProcessProbeRunner>(
      ProcessProbeRunner::kDefaultLimit,
      QStringList{QStringLiteral("C:/Windows/System32"),
                  QStringLiteral("C:/Windows/System32/WindowsPowerShell/v1.0")});
  auto service = std::make_shared<WindowsSecurityService>(*probes);
  return [probes, service] { return service->runAudit(); };
}

}  // namespace

AuditRunner securityAuditRunnerFor(TarvoPlatform platform) {
  switch (platform) {
    case TarvoPlatform::linux:
      return linuxRunner();
    case TarvoPlatform::windows:
      return windowsRunner();
    case TarvoPlatform::macOS:
      break;
  }
  return [] { return api::runSecurityAudit(); };
}

const Provider<AuditHistoryNotifier> auditHistoryProvider{
    QStringLiteral("auditHistory"), [](ProviderScope& scope) {
      return std::make_shared<AuditHistoryNotifier>(scope.read(sharedPreferencesProvider));
    }};

const Provider<AuditNotifier> auditProvider{
    QStringLiteral("audit"), [](ProviderScope& scope) {
      auto feedback = std::make_shared<ShellAuditFeedback>(ShellAuditFeedback::Services{
          scope.read(activityProvider), scope.read(missionRecordProvider),
          scope.read(healthScoreProvider), scope.read(soundServiceProvider),
          scope.read(notificationServiceProvider)});
      return std::make_shared<AuditNotifier>(securityAuditRunnerFor(currentPlatform()),
                                             std::move(feedback), scope.read(auditHistoryProvider));
    }};

}  // namespace zt::app::security
