#pragma once

#include <QString>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::security {

enum class AuditStatus { idle, scanning, complete, error };

// The audit as the page shows it. A running audit keeps the previous result and error; a
// completed one clears the error, a failed one the result.
struct AuditState {
  AuditStatus status = AuditStatus::idle;
  std::optional<SecurityAuditData> result;
  std::optional<QString> error;

  AuditState scanning() const { return {AuditStatus::scanning, result, error}; }
  static AuditState completed(SecurityAuditData data) {
    return {AuditStatus::complete, std::move(data), std::nullopt};
  }
  static AuditState failed(QString text) {
    return {AuditStatus::error, std::nullopt, std::move(text)};
  }
};

}  // namespace zt::app::security
