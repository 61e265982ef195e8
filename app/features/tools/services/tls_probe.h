#pragma once

#include <QFuture>
#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <optional>

namespace zt::app::tools {

// What a TLS connection showed: the server's certificate with what verification found
// about it, or the step that failed and its text.
struct TlsProbeResult {
  enum class Failure { none, connection, handshake, other };
  Failure failure = Failure::none;
  QString detail;
  std::optional<QSslCertificate> certificate;
  bool trusted = false;        // the chain leads to a trusted root
  bool issuedForHost = false;  // the certificate names the host
};

// Connects, takes the server's certificate whatever verification says, and closes without
// sending data.
class TlsProbe {
 public:
  virtual ~TlsProbe() = default;
  virtual QFuture<TlsProbeResult> probe(const QString& host, quint16 port) = 0;
};

class QtTlsProbe final : public TlsProbe {
 public:
  // `roots` replaces the system's trusted roots when given (tests bring their own).
  explicit QtTlsProbe(int timeoutMs = 10000, QList<QSslCertificate> roots = {})
      : timeoutMs_(timeoutMs), roots_(std::move(roots)) {}
  QFuture<TlsProbeResult> probe(const QString& host, quint16 port) override;

 private:
  int timeoutMs_;
  QList<QSslCertificate> roots_;
};

// Splits what verification found into trust in the chain and the match of the host name;
// an expired or not yet valid certificate says nothing about either.
void judgeVerification(const QList<QSslError>& errors, TlsProbeResult& result);

}  // namespace zt::app::tools
