#include "features/tools/state/ssl_checker_notifier.h"

#include "features/tools/models/recent_list.h"
#include "l10n/app_localizations.h"

namespace zt::app::tools {

std::optional<QString> SslState::errorText(const AppLocalizations& l10n) const {
  if (!error) return std::nullopt;
  const QString detail = errorDetail.value_or(QString());
  switch (*error) {
    case SslError::noDomain:
      return l10n.toolSsl_errorNoDomain();
    case SslError::invalidDomain:
      return l10n.toolSsl_errorInvalidDomain();
    case SslError::noCertificate:
      return l10n.toolSsl_errorNoCertificate(detail);
    case SslError::connection:
      return l10n.toolSsl_errorConnection(detail);
    case SslError::handshake:
      return l10n.toolSsl_errorHandshake(detail);
    case SslError::other:
      return l10n.toolSsl_errorOther(detail);
  }
  return std::nullopt;
}

SslCheckerNotifier::SslCheckerNotifier(std::shared_ptr<TlsProbe> probe, Clock now, QObject* parent)
    : QObject(parent), probe_(std::move(probe)), now_(std::move(now)) {
  if (!now_) now_ = [] { return QDateTime::currentDateTimeUtc(); };
}

SslCheckerNotifier::~SslCheckerNotifier() { *alive_ = false; }

void SslCheckerNotifier::publish(SslState state) {
  state_ = std::move(state);
  emit stateChanged();
}

QFuture<void> SslCheckerNotifier::check(const QString& input) {
  const std::variant<SslTarget, SslError> target = sslTargetFromInput(input);
  if (const SslError* error = std::get_if<SslError>(&target)) {
    SslState next = state_;
    next.error = *error;
    next.errorDetail.reset();
    publish(std::move(next));
    return QtFuture::makeReadyFuture();
  }
  return runCheck(std::get<SslTarget>(target)).future();
}

LoopTask<void> SslCheckerNotifier::runCheck(SslTarget target) {
  SslState checking = state_;
  checking.domain = target.host;
  checking.port = target.port;
  checking.isChecking = true;
  checking.certs.clear();
  checking.error.reset();
  checking.errorDetail.reset();
  checking.recentDomains = withRecent(state_.recentDomains, target.label());
  publish(std::move(checking));

  const std::shared_ptr<bool> alive = alive_;
  QFuture<TlsProbeResult> probing = probe_->probe(target.host, target.port);
  TlsProbeResult result;
  try {
    result = co_await awaitFuture(probing);
  } catch (const std::exception& error) {
    result.failure = TlsProbeResult::Failure::other;
    result.detail = QString::fromUtf8(error.what());
  }
  if (!*alive) co_return;

  SslState next = state_;
  next.isChecking = false;
  switch (result.failure) {
    case TlsProbeResult::Failure::none:
      if (result.certificate) {
        next.certs = {
            certInfoOf(*result.certificate, now_(), result.trusted, result.issuedForHost)};
      } else {
        next.error = SslError::noCertificate;
        next.errorDetail = target.label();
      }
      break;
    case TlsProbeResult::Failure::connection:
      next.error = SslError::connection;
      next.errorDetail = result.detail;
      break;
    case TlsProbeResult::Failure::handshake:
      next.error = SslError::handshake;
      next.errorDetail = result.detail;
      break;
    case TlsProbeResult::Failure::other:
      next.error = SslError::other;
      next.errorDetail = result.detail;
      break;
  }
  publish(std::move(next));
}

}  // namespace zt::app::tools
