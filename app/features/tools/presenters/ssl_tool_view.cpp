#include "features/tools/presenters/ssl_tool_view.h"

#include <algorithm>

#include "l10n/app_localizations.h"
#include "shared/utils/text_pieces.h"

namespace zt::app::tools {
namespace {

enum class CertStatus { valid, expiringSoon, expired, invalid };

CertStatus statusOf(const CertInfo& cert) {
  if (!cert.trusted || !cert.issuedForHost) return CertStatus::invalid;
  if (!cert.isValid) return cert.daysLeft < 0 ? CertStatus::expired : CertStatus::invalid;
  return cert.daysLeft > 30 ? CertStatus::valid : CertStatus::expiringSoon;
}

qint64 wholeDays(const QDateTime& from, const QDateTime& to) {
  return from.msecsTo(to) / (24LL * 3600 * 1000);
}

QString orUnknown(const QString& text, const AppLocalizations& l10n) {
  return text.isEmpty() ? l10n.common_unknown() : text;
}

}  // namespace

QString sslStatusText(const AppLocalizations& l10n, const CertInfo& cert) {
  switch (statusOf(cert)) {
    case CertStatus::valid:
      return l10n.toolSsl_statusValid();
    case CertStatus::expiringSoon:
      return l10n.toolSsl_statusExpiringSoon();
    case CertStatus::expired:
      return l10n.toolSsl_statusExpired();
    case CertStatus::invalid:
      return l10n.toolSsl_statusInvalid();
  }
  return {};
}

QString sslStatusTone(const CertInfo& cert) {
  switch (statusOf(cert)) {
    case CertStatus::valid:
      return {};
    case CertStatus::expiringSoon:
      return QStringLiteral("warning");
    default:
      return QStringLiteral("critical");
  }
}

QString sslExpiryText(const AppLocalizations& l10n, int daysLeft) {
  return daysLeft < 0 ? l10n.toolSsl_expiredDaysAgo(-daysLeft) : l10n.toolSsl_days(daysLeft);
}

double sslElapsedShare(const CertInfo& cert, const QDateTime& now) {
  const qint64 period = std::clamp<qint64>(wholeDays(cert.notBefore, cert.notAfter), 1, 99999);
  const qint64 elapsed = std::clamp<qint64>(wholeDays(cert.notBefore, now), 0, period);
  return std::clamp(double(elapsed) / double(period), 0.0, 1.0);
}

QString sslDateText(const QDateTime& utc) {
  const QDateTime time = utc.toUTC();
  return QString::number(time.date().year()) + time.toString(QStringLiteral("-MM-dd HH:mm"));
}

SslCertView sslCertView(const CertInfo& cert, const QString& host, const QDateTime& now,
                        const AppLocalizations& l10n) {
  SslCertView view;
  view.title = l10n.toolSsl_serverCert();
  view.subject = orUnknown(cert.subject, l10n);
  view.status = sslStatusText(l10n, cert);
  view.tone = sslStatusTone(cert);
  const QString verification =
      (cert.trusted ? l10n.toolSsl_trusted() : l10n.toolSsl_untrusted()) + QLatin1Char('\n') +
      (cert.issuedForHost ? l10n.toolSsl_hostMatch(host) : l10n.toolSsl_hostMismatch(host));
  view.rows = {
      {l10n.toolSsl_subject(), orUnknown(cert.subject, l10n)},
      {l10n.toolSsl_issuer(), orUnknown(cert.issuer, l10n)},
      {l10n.toolSsl_validFrom(), sslDateText(cert.notBefore)},
      {l10n.toolSsl_validTo(), sslDateText(cert.notAfter)},
      {l10n.toolSsl_daysUntilExpiry(), sslExpiryText(l10n, cert.daysLeft)},
      {l10n.toolSsl_verification(), verification},
  };
  view.elapsed = sslElapsedShare(cert, now);
  view.fingerprintLabel = l10n.toolSsl_fingerprint();
  view.fingerprint = cert.fingerprint.isEmpty() ? l10n.toolSsl_notAvailable() : cert.fingerprint;
  view.fingerprintPieces = cert.fingerprint.isEmpty() ? QStringList{view.fingerprint}
                                                      : piecesAfter(cert.fingerprint, u':');
  view.canCopy = !cert.fingerprint.isEmpty();
  view.copyTip = l10n.toolSsl_copyFingerprint();
  view.namesLabel = l10n.toolSsl_sans();
  view.names = cert.names;
  return view;
}

SslToolView sslToolView(const SslState& state, const QDateTime& now, const AppLocalizations& l10n) {
  SslToolView view;
  view.domainHint = l10n.toolSsl_domainHint();
  view.checking = state.isChecking;
  view.checkLabel = state.isChecking ? l10n.toolSsl_checking() : l10n.toolSsl_check();
  view.recentLabel = l10n.toolPing_recent();
  view.recentDomains =
      state.recentDomains.first(std::min<qsizetype>(5, state.recentDomains.size()));
  view.errorText = state.errorText(l10n).value_or(QString());
  if (state.isChecking) {
    view.body = QStringLiteral("checking");
  } else if (!state.certs.isEmpty()) {
    view.body = QStringLiteral("certs");
  } else {
    view.body = QStringLiteral("idle");
  }
  view.inspecting = l10n.toolSsl_inspecting();
  view.idleHint = l10n.toolSsl_idleHint(l10n.toolSsl_check());
  view.idleSubtitle = l10n.toolSsl_idleSubtitle();
  for (const CertInfo& cert : state.certs) {
    view.certs.append(sslCertView(cert, state.domain, now, l10n));
  }
  return view;
}

}  // namespace zt::app::tools
