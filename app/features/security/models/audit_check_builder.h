#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::security {

// A check's current value: its language-neutral code with the texts that fill it, and the
// English text shown when the code is not known.
struct CodedValue {
  QString code;
  QStringList args;
  QString text;
  bool operator==(const CodedValue&) const = default;
};

// A status with its value, as the check sets' value rules give them.
struct CheckValue {
  quint8 status = 0;
  CodedValue value;
  bool operator==(const CheckValue&) const = default;
};

// "Check unavailable on this system": a probe could not read its source.
CodedValue unavailableValue();

// What a check is, apart from its finding.
struct CheckIdentity {
  QString id;
  QString name;
  QString description;
  quint8 severity = 0;
};

// The record of one check.
AuditCheckData auditCheck(const CheckIdentity& identity, quint8 status, const CodedValue& value,
                          const std::optional<QString>& fixAction = std::nullopt);

// The check could not be read: a review with the unavailable value and no fix.
AuditCheckData unreadableCheck(const CheckIdentity& identity);

// The audit of a list of checks, scored.
SecurityAuditData scoredAudit(const QList<AuditCheckData>& checks);

}  // namespace zt::app::security
