#include "features/tools/services/tls_probe.h"

#include <QPromise>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <memory>

namespace zt::app::tools {

void judgeVerification(const QList<QSslError>& errors, TlsProbeResult& result) {
  result.trusted = true;
  result.issuedForHost = true;
  for (const QSslError& error : errors) {
    switch (error.error()) {
      case QSslError::HostNameMismatch:
        result.issuedForHost = false;
        break;
      case QSslError::CertificateExpired:
      case QSslError::CertificateNotYetValid:
        break;
      default:
        result.trusted = false;
        break;
    }
  }
}

QFuture<TlsProbeResult> QtTlsProbe::probe(const QString& host, quint16 port) {
  auto promise = std::make_shared<QPromise<TlsProbeResult>>();
  promise->start();
  auto* socket = new QSslSocket();
  auto* timer = new QTimer(socket);
  auto errors = std::make_shared<QList<QSslError>>();
  auto finished = std::make_shared<bool>(false);
  auto finish = [socket, promise, finished](TlsProbeResult result) {
    if (*finished) return;
    *finished = true;
    promise->addResult(std::move(result));
    promise->finish();
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
  };
  // Once the connection stands, whatever goes wrong is the handshake's failure.
  auto connected = std::make_shared<bool>(false);
  auto failure = [connected] {
    return *connected ? TlsProbeResult::Failure::handshake : TlsProbeResult::Failure::connection;
  };
  auto fail = [socket, finish, failure] {
    TlsProbeResult result;
    result.failure = failure();
    result.detail = socket->errorString();
    finish(std::move(result));
  };

  QSslConfiguration configuration = socket->sslConfiguration();
  if (!roots_.isEmpty()) configuration.setCaCertificates(roots_);
  configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
  socket->setSslConfiguration(configuration);
  socket->setPeerVerifyName(host);

  // Every certificate is accepted; what verification says is kept for the summary.
  QObject::connect(socket, &QSslSocket::sslErrors, socket,
                   [socket, errors](const QList<QSslError>& found) {
                     *errors = found;
                     socket->ignoreSslErrors();
                   });
  QObject::connect(socket, &QSslSocket::encrypted, socket, [socket, errors, finish] {
    TlsProbeResult result;
    const QSslCertificate certificate = socket->peerCertificate();
    if (!certificate.isNull()) result.certificate = certificate;
    judgeVerification(*errors, result);
    finish(std::move(result));
  });
  QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [fail] { fail(); });
  QObject::connect(socket, &QAbstractSocket::connected, socket, [connected] { *connected = true; });
  QObject::connect(timer, &QTimer::timeout, socket, [finish, failure] {
    TlsProbeResult result;
    result.failure = failure();
    result.detail = QStringLiteral("Connection timed out");
    finish(std::move(result));
  });
  timer->setSingleShot(true);
  timer->start(timeoutMs_);
  socket->connectToHostEncrypted(host, port, host);
  return promise->future();
}

}  // namespace zt::app::tools
