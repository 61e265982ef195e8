#include "tls_test_server.h"

#include <QHostAddress>
#include <QSslConfiguration>

namespace zt::kit::testing {

void TlsTestServer::Exchange::head(int status,
                                   const QList<std::pair<QByteArray, QByteArray>>& headers) {
  if (!socket_) return;
  QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + " Test\r\n";
  for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
  text += "Connection: close\r\n\r\n";
  socket_->write(text);
}

void TlsTestServer::Exchange::body(const QByteArray& bytes) {
  if (socket_) socket_->write(bytes);
}

void TlsTestServer::Exchange::close() {
  if (socket_) socket_->disconnectFromHost();
}

void TlsTestServer::Exchange::answer(int status, const QByteArray& content,
                                     const QByteArray& type) {
  head(status, {{"Content-Type", type}, {"Content-Length", QByteArray::number(content.size())}});
  body(content);
  close();
}

TlsTestServer::TlsTestServer() : certificates_(makeTestAuthority()) {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(certificates_.server);
  tls.setPrivateKey(certificates_.serverKey);
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  server_.setSslConfiguration(tls);
  server_.listen(QHostAddress::LocalHost);
  connect(&server_, &QSslServer::pendingConnectionAvailable, this, &TlsTestServer::accept);
}

QString TlsTestServer::base() const {
  return QStringLiteral("https://127.0.0.1:") + QString::number(server_.serverPort());
}

void TlsTestServer::accept() {
  while (server_.hasPendingConnections()) {
    auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
    if (!socket) continue;
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { read(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, socket] { buffers_.remove(socket); });
    if (socket->bytesAvailable() > 0) read(socket);
  }
}

void TlsTestServer::read(QSslSocket* socket) {
  QByteArray& buffer = buffers_[socket];
  buffer += socket->readAll();
  const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
  if (headerEnd < 0) return;
  Request request;
  const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
  const QList<QByteArray> first = lines.first().trimmed().split(' ');
  request.method = first.value(0);
  request.target = first.value(1);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0) {
      request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
  }
  buffer.clear();
  requests.append(request);
  auto exchange = std::make_shared<Exchange>(socket);
  exchanges_.append(exchange);
  const QByteArray path = request.target.split('?').first();
  const auto handler = handlers_.find(path);
  if (handler == handlers_.end()) {
    exchange->answer(404, "{}");
    return;
  }
  (*handler)(request, *exchange);
}

}  // namespace zt::kit::testing
