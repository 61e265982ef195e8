#include "features/security/state/audit_notifier.h"

#include <QPointer>

#include "core/log/error_text.h"
#include "features/security/models/audit_score.h"
#include "l10n/app_localizations.h"

namespace zt::app::security {

namespace {

// An audit that answered no check at all did not run.
struct EmptyAuditError : std::runtime_error {
  EmptyAuditError() : std::runtime_error("the audit returned no checks") {}
};

}  // namespace

AuditNotifier::AuditNotifier(AuditRunner runner, std::shared_ptr<AuditFeedback> feedback,
                             AuditHistoryNotifier& history, QObject* parent)
    : QObject(parent),
      runner_(std::move(runner)),
      feedback_(std::move(feedback)),
      history_(history) {}

QFuture<void> AuditNotifier::runAudit() {
  if (state_.status == AuditStatus::scanning) return QtFuture::makeReadyFuture();
  return run().future();
}

void AuditNotifier::showResult(const SecurityAuditData& result) {
  if (state_.status == AuditStatus::scanning) return;
  publish(AuditState::completed(result));
}

void AuditNotifier::publish(AuditState state) {
  state_ = std::move(state);
  emit stateChanged();
}

LoopTask<void> AuditNotifier::run() {
  publish(state_.scanning());
  QPointer<AuditNotifier> self(this);
  try {
    QFuture<SecurityAuditData> running = runner_();
    const SecurityAuditData result = co_await awaitFuture(running);
    if (!self) co_return;
    if (result.checks().isEmpty()) throw EmptyAuditError();
    record(result);
  } catch (...) {
    if (self) fail(exceptionText(std::current_exception()));
  }
}

void AuditNotifier::record(const SecurityAuditData& result) {
  const int issues = issueCount(result.checks());
  const int score = static_cast<int>(result.score());
  // The run counts as completed only with a result in hand; nothing is recorded before.
  publish(AuditState::completed(result));
  feedback_->addAuditActivity(issues);
  feedback_->recordMissionAudit();
  history_.record(score);
  feedback_->updateSecurityHealth(issues);
  feedback_->playSound(AuditSound::sequenceClose);
  if (issues > 0) {
    feedback_->notify(AuditToast::warning, [issues, score](const AppLocalizations& l) {
      return l.audit_toastIssues(issues, score);
    });
  } else {
    feedback_->notify(AuditToast::success,
                      [score](const AppLocalizations& l) { return l.audit_toastPassed(score); });
  }
}

void AuditNotifier::fail(const QString& failure) {
  feedback_->logError(QStringLiteral("Audit failed"), failure);
  publish(AuditState::failed(failure));
  feedback_->playSound(AuditSound::attention);
  feedback_->notify(AuditToast::error,
                    [](const AppLocalizations& l) { return l.audit_toastFailed(); });
}

}  // namespace zt::app::security
