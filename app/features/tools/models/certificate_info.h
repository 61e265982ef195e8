#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <variant>

class QSslCertificate;

namespace zt::app::tools {

enum class SslError { noDomain, invalidDomain, noCertificate, connection, handshake, other };

// The summary of a server's certificate at the moment of the check. `isValid` is the
// validity period alone; `trusted` and `issuedForHost` are what verification found.
struct CertInfo {
  QString subject;
  QString issuer;
  QDateTime notBefore;  // UTC
  QDateTime notAfter;   // UTC
  int daysLeft = 0;     // truncated toward zero, negative once expired
  QString fingerprint;
  QStringList names;
  bool isValid = false;
  bool trusted = false;
  bool issuedForHost = false;
  bool operator==(const CertInfo&) const = default;
};

// Where a check connects: the host name and the port the input named, 443 when it named none.
struct SslTarget {
  static constexpr quint16 kDefaultPort = 443;
  QString host;
  quint16 port = kDefaultPort;

  // The host, with ":port" for any port but 443 (an IPv6 address then in brackets); checking
  // it again reaches the same server.
  QString label() const;
  bool operator==(const SslTarget&) const = default;
};

// The target an input names: the host in lower case without a leading web scheme or path,
// and the port after a ":"; an IPv6 address bare, or in brackets with a port after them
// ("[::1]:8443"); or why there is none (noDomain, invalidDomain, also for a port that is not
// a number from 1 to 65535).
std::variant<SslTarget, SslError> sslTargetFromInput(const QString& input);
// SHA-256 of the DER encoding, 32 upper-case hexadecimal pairs joined by ":".
QString sslFingerprintFromDer(const QByteArray& der);
// The subject's common name ("CN=" up to "," or "/"), trimmed, or nothing.
QStringList sslNamesFromSubject(const QString& subject);
// Whole days from `now` to `notAfter`, truncated toward zero.
int sslDaysLeft(const QDateTime& now, const QDateTime& notAfter);
// The one-line form of a distinguished name: "CN=…, O=…" in the certificate's order.
QString sslOneLineName(const QSslCertificate& certificate, bool issuer);
CertInfo certInfoOf(const QSslCertificate& certificate, const QDateTime& now, bool trusted,
                    bool issuedForHost);

}  // namespace zt::app::tools
