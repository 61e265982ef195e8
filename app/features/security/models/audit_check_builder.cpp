#include "features/security/models/audit_check_builder.h"

#include "features/security/models/audit_score.h"

namespace zt::app::security {

CodedValue unavailableValue() {
  return {QStringLiteral("unavailable"), {}, QStringLiteral("Check unavailable on this system")};
}

AuditCheckData auditCheck(const CheckIdentity& identity, quint8 status, const CodedValue& value,
                          const std::optional<QString>& fixAction) {
  return AuditCheckData(identity.id, identity.name, identity.description, status, value.text,
                        value.code, value.args, identity.severity, fixAction);
}

AuditCheckData unreadableCheck(const CheckIdentity& identity) {
  return auditCheck(identity, 1, unavailableValue());
}

SecurityAuditData scoredAudit(const QList<AuditCheckData>& checks) {
  return SecurityAuditData(checks, static_cast<quint32>(auditScore(checks)));
}

}  // namespace zt::app::security
