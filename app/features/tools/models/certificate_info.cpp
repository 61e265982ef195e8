#include "features/tools/models/certificate_info.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSslCertificate>

#include "shared/utils/endpoint_text.h"

namespace zt::app::tools {

QString SslTarget::label() const { return port == kDefaultPort ? host : endpointText(host, port); }

std::variant<SslTarget, SslError> sslTargetFromInput(const QString& input) {
  static const QRegularExpression scheme(QStringLiteral("^https?://"));
  static const QRegularExpression path(QStringLiteral("/.*$"));
  QString rest = input.trimmed().toLower();
  if (rest.isEmpty()) return SslError::noDomain;
  rest.remove(scheme);
  rest.remove(path);
  const qsizetype colon = rest.indexOf(QLatin1Char(':'));
  SslTarget target{rest.left(colon), SslTarget::kDefaultPort};
  if (target.host.isEmpty()) return SslError::invalidDomain;
  if (colon >= 0 && colon + 1 < rest.size()) {
    bool ok = false;
    const uint port = rest.mid(colon + 1).toUInt(&ok);
    if (!ok || port == 0 || port > 65535) return SslError::invalidDomain;
    target.port = quint16(port);
  }
  return target;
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
