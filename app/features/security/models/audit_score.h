#pragma once

#include <QList>

#include "zt_bridge/app_records.h"

namespace zt::app::security {

// A check needs the user when it did not pass: 1 asks for a review, 2 failed.
bool needsAttention(const AuditCheckData& check);
// How many checks need the user (reviews count as issues).
int issueCount(const QList<AuditCheckData>& checks);

// The audit score, 0-100: each check weighs 20, 15 or 10 by severity (critical, important,
// other) and earns its weight when passed, half of it (rounded down) when to review and
// nothing when failed; an empty list scores 0.
int auditScore(const QList<AuditCheckData>& checks);

// The score once the check at `index` passes; the plain score when the index is outside
// the list.
int projectedAuditScore(const QList<AuditCheckData>& checks, qsizetype index);

// The same record with a passing status and without its fix.
AuditCheckData passedCopy(const AuditCheckData& check);

}  // namespace zt::app::security
