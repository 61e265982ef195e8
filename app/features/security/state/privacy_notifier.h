#pragma once

#include <QObject>
#include <optional>

#include "features/security/services/security_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app::security {

enum class PrivacyStatus { idle, loading, complete, error };

// The privacy permissions of the last load.
struct PrivacyState {
  PrivacyStatus status = PrivacyStatus::idle;
  QList<PrivacyPermissionData> permissions;
  std::optional<QString> error;
};

// Loads the privacy permissions on request and keeps them for the run.
class PrivacyNotifier : public QObject {
  Q_OBJECT
 public:
  explicit PrivacyNotifier(SecurityCore& core, QObject* parent = nullptr);

  const PrivacyState& state() const { return state_; }
  // Loads once at a time; a call during a load is dropped.
  QFuture<void> loadPermissions();

 signals:
  void stateChanged();

 private:
  LoopTask<void> load();
  void publish(PrivacyState state);

  SecurityCore& core_;
  PrivacyState state_;
};

}  // namespace zt::app::security
