#include "features/tools/models/certificate_info.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSslCertificate>
#include <optional>

#include "shared/utils/endpoint_text.h"

namespace zt::app::tools {

QString SslTarget::label() const { return port == kDefaultPort ? host : endpointText(host, port); }

namespace {

// The port after a host: none (443), or ":" and a number from 1 to 65535 (":" alone is 443).
std::optional<quint16> portAfterHost(const QString& rest) {
  if (rest.isEmpty() || rest == QLatin1String(":")) return SslTarget::kDefaultPort;
  if (!rest.startsWith(QLatin1Char(':'))) return std::nullopt;
  bool ok = false;
  const uint port = rest.mid(1).toUInt(&ok);
  if (!ok || port == 0 || port > 65535) return std::nullopt;
  return quint16(port);
}

}  // namespace

std::variant<SslTarget, SslError> sslTargetFromInput(const QString& input) {
  static const QRegularExpression scheme(QStringLiteral("^https?://"));
  static const QRegularExpression path(QStringLiteral("/.*$"));
  QString rest = input.trimmed().toLower();
  if (rest.isEmpty()) return SslError::noDomain;
  // A NUL ends a host name for the resolver, which would reach another host than the one shown.
  if (rest.contains(QChar(u'\0'))) return SslError::invalidDomain;
  rest.remove(scheme);
  rest.remove(path);
  // An IPv6 address: in brackets when a port follows ("[::1]:8443"), or bare without one.
  if (rest.startsWith(QLatin1Char('['))) {
    const qsizetype close = rest.indexOf(QLatin1Char(']'));
    const QString host = rest.mid(1, close - 1);
    if (close < 0 || !isIpv6Address(host)) return SslError::invalidDomain;
    const auto port = portAfterHost(rest.mid(close + 1));
    if (!port) return SslError::invalidDomain;
    return SslTarget{host, *port};
  }
  if (isIpv6Address(rest)) return SslTarget{rest, SslTarget::kDefaultPort};
  const qsizetype colon = rest.indexOf(QLatin1Char(':'));
  const QString host = rest.left(colon);
  if (host.isEmpty()) return SslError::invalidDomain;
  const auto port = portAfterHost(colon < 0 ? QString() : rest.mid(colon));
  if (!port) return SslError::invalidDomain;
  return SslTarget{host, *port};
}

QString sslFingerprintFromDer(const QByteArray& der) {
  const QByteArray digest = QCryptographicHash::hash(der, QCryptographicHash::Sha256);
  return QString::fromLatin1(digest.toHex(':').toUpper());
}

QStringList sslNamesFromSubject(const QString& subject) {
  static const QRegularExpression commonName(QStringLiteral("CN=([^,/]+)"));
  const QRegularExpressionMatch match = commonName.match(subject);
  if (!match.hasMatch()) return {};
  return {match.captured(1).trimmed()};
}

int sslDaysLeft(const QDateTime& now, const QDateTime& notAfter) {
  return int(now.msecsTo(notAfter) / (24LL * 3600 * 1000));
}

QString sslOneLineName(const QSslCertificate& certificate, bool issuer) {
  const QList<QByteArray> attributes =
      issuer ? certificate.issuerInfoAttributes() : certificate.subjectInfoAttributes();
  QStringList parts;
  for (const QByteArray& attribute : attributes) {
    const QStringList values =
        issuer ? certificate.issuerInfo(attribute) : certificate.subjectInfo(attribute);
    for (const QString& value : values) {
      parts << QString::fromLatin1(attribute) + QLatin1Char('=') + value;
    }
  }
  return parts.join(QStringLiteral(", "));
}

CertInfo certInfoOf(const QSslCertificate& certificate, const QDateTime& now, bool trusted,
                    bool issuedForHost) {
  CertInfo info;
  info.subject = sslOneLineName(certificate, false).trimmed();
  info.issuer = sslOneLineName(certificate, true).trimmed();
  info.notBefore = certificate.effectiveDate().toUTC();
  info.notAfter = certificate.expiryDate().toUTC();
  info.daysLeft = sslDaysLeft(now, info.notAfter);
  info.fingerprint = sslFingerprintFromDer(certificate.toDer());
  info.names = sslNamesFromSubject(info.subject);
  info.isValid = now > info.notBefore && now < info.notAfter;
  info.trusted = trusted;
  info.issuedForHost = issuedForHost;
  return info;
}

}  // namespace zt::app::tools
