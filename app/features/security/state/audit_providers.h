#pragma once

#include "core/providers/provider_scope.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/security/state/audit_history_notifier.h"
#include "features/security/state/audit_notifier.h"

namespace zt::app::security {

// The audit of a platform: the core's own on macOS, the Windows and Linux check sets
// elsewhere. The runner keeps the services it runs on.
AuditRunner securityAuditRunnerFor(TarvoPlatform platform);

// The history of audit scores (preference store) and the audit for the whole run.
extern const Provider<AuditHistoryNotifier> auditHistoryProvider;
extern const Provider<AuditNotifier> auditProvider;

}  // namespace zt::app::security
