#include "core/deep_link/single_instance.h"

#include <unistd.h>

#include <QFileInfo>
#include <QLocalSocket>

#include "core/deep_link/deep_link_service.h"

namespace zt::app::deep_link {
namespace {

constexpr qint64 kMaxLinkBytes = 8192;

}  // namespace

QString SingleInstance::defaultName() {
  // The runtime folder belongs to the user alone; without one the user id keeps users apart.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
    return runtime + QStringLiteral("/zelmor_tarvo.sock");
  return QStringLiteral("zelmor_tarvo-") + QString::number(::getuid());
}

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
    }
  });
}

bool SingleInstance::listen() {
  // Listening would replace the socket of a running instance, so ask first; a socket file
  // left by a crashed instance answers nobody and is taken over.
  QLocalSocket probe;
  probe.connectToServer(name_);
  if (probe.waitForConnected(500)) return false;
  QLocalServer::removeServer(name_);
  return server_.listen(name_);
}

void SingleInstance::readFrom(QLocalSocket* socket) {
  if (socket->bytesAvailable() > kMaxLinkBytes) return socket->abort();
  if (!socket->canReadLine()) return;
  const QUrl link(QString::fromUtf8(socket->readLine()).trimmed());
  socket->disconnectFromServer();
  if (link.scheme() == DeepLinkService::kScheme) emit linkReceived(link);
}

bool SingleInstance::handOver(const QString& name, const QUrl& link, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(link.toEncoded() + '\n');
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  socket.waitForDisconnected(timeoutMs);
  return true;
}

}  // namespace zt::app::deep_link
