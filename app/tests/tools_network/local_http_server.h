#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace zt::app::tools::testing {

// A small HTTP/1.1 server on 127.0.0.1 for the speed test: HEAD and GET on
// "/__down?bytes=N" (N zero bytes) and POST on "/__up" (the body is read and counted).
// With `dropUploads` it closes the connection instead of answering a POST.
class LocalHttpServer : public QObject {
 public:
  LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
    });
  }
  QUrl base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
  }

  bool dropUploads = false;
  qint64 uploaded = 0;
  QStringList requests;

 private:
  void serve(QTcpSocket* socket) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
      buffer->append(socket->readAll());
      const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
      if (headEnd < 0) return;
      const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
      const QList<QByteArray> request = lines.first().trimmed().split(' ');
      qint64 length = 0;
      for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("content-length:"))
          length = line.mid(15).trimmed().toLongLong();
      }
      if (buffer->size() - headEnd - 4 < length) return;
      const QByteArray method = request.value(0);
      const QUrl url(QString::fromLatin1(request.value(1)));
      requests << QString::fromLatin1(method + ' ' + request.value(1));
      buffer->remove(0, headEnd + 4 + length);
      if (method == "POST") {
        if (dropUploads) {
          socket->abort();
          return;
        }
        uploaded += length;
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        return;
      }
      const qint64 bytes = url.query().section(QLatin1Char('='), 1).toLongLong();
      socket->write(
          "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
          QByteArray::number(bytes) + "\r\n\r\n");
      if (method == "GET") socket->write(QByteArray(bytes, '\0'));
    });
  }

  QTcpServer server_;
};

}  // namespace zt::app::tools::testing
