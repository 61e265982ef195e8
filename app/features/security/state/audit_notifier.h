#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>

#include "features/security/services/audit_feedback.h"
#include "features/security/state/audit_history_notifier.h"
#include "features/security/state/audit_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::security {

// Runs one audit of this platform and delivers its result.
using AuditRunner = std::function<QFuture<SecurityAuditData>()>;

// The security audit: runs it, publishes the result and records the run (activity log,
// mission record, history, health score, sound, toast). One run at a time.
class AuditNotifier : public QObject {
  Q_OBJECT
 public:
  AuditNotifier(AuditRunner runner, std::shared_ptr<AuditFeedback> feedback,
                AuditHistoryNotifier& history, QObject* parent = nullptr);

  const AuditState& state() const { return state_; }

  // Runs one audit; does nothing while one runs. Never fails towards the caller.
  QFuture<void> runAudit();
  // Shows a result computed elsewhere (the smart scan), recording nothing; ignored while
  // an audit runs.
  void showResult(const SecurityAuditData& result);

 signals:
  void stateChanged();

 private:
  LoopTask<void> run();
  void publish(AuditState state);
  void record(const SecurityAuditData& result);
  void fail(const QString& failure);

  AuditRunner runner_;
  std::shared_ptr<AuditFeedback> feedback_;
  AuditHistoryNotifier& history_;
  AuditState state_;
};

}  // namespace zt::app::security
