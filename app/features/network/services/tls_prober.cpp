#include "features/network/services/tls_prober.h"

#include <QPromise>
#include <QSslSocket>
#include <QTimer>
#include <memory>

namespace zt::app::network {

QFuture<bool> SocketTlsProber::reachable(const QString& host, quint16 port, int timeoutMs) {
  auto promise = std::make_shared<QPromise<bool>>();
  promise->start();
  auto* socket = new QSslSocket();
  auto settle = [socket, promise](bool reached) {
    if (promise->future().isFinished()) return;
    promise->addResult(reached);
    promise->finish();
    socket->abort();
    socket->deleteLater();
  };
  QObject::connect(socket, &QSslSocket::encrypted, socket, [settle] { settle(true); });
  QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [settle] { settle(false); });
  QObject::connect(socket, &QSslSocket::sslErrors, socket, [settle] { settle(false); });
  QTimer::singleShot(timeoutMs, socket, [settle] { settle(false); });
  socket->connectToHostEncrypted(host, port);
  return promise->future();
}

}  // namespace zt::app::network
