#include "features/security/models/audit_score.h"

#include <cmath>

namespace zt::app::security {

namespace {

int weightOf(quint8 severity) {
  switch (severity) {
    case 2:
      return 20;
    case 1:
      return 15;
    default:
      return 10;
  }
}

int earnedBy(const AuditCheckData& check) {
  const int weight = weightOf(check.severity());
  switch (check.status()) {
    case 0:
      return weight;
    case 1:
      return weight / 2;
    default:
      return 0;
  }
}

}  // namespace

bool needsAttention(const AuditCheckData& check) { return check.status() != 0; }

int issueCount(const QList<AuditCheckData>& checks) {
  return static_cast<int>(std::count_if(checks.begin(), checks.end(), needsAttention));
}

int auditScore(const QList<AuditCheckData>& checks) {
  if (checks.isEmpty()) return 0;
  int weights = 0;
  int earned = 0;
  for (const AuditCheckData& check : checks) {
    weights += weightOf(check.severity());
    earned += earnedBy(check);
  }
  if (weights == 0) return 100;
  return static_cast<int>(std::lround(100.0 * earned / weights));
}

AuditCheckData passedCopy(const AuditCheckData& check) {
  return AuditCheckData(check.id(), check.name(), check.description(), 0, check.currentValue(),
                        check.valueCode(), check.valueArgs(), check.severity(), std::nullopt);
}

int projectedAuditScore(const QList<AuditCheckData>& checks, qsizetype index) {
  if (index < 0 || index >= checks.size()) return auditScore(checks);
  QList<AuditCheckData> fixed = checks;
  fixed[index] = passedCopy(checks[index]);
  return auditScore(fixed);
}

}  // namespace zt::app::security
