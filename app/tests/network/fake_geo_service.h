#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

#include "features/network/services/geoip_service.h"

namespace zt::app::network::testing {

// A geolocation service on 127.0.0.1: records each request's path and arrival, and answers
// what `respond` says; an empty status never answers.
class FakeGeoService {
 public:
  struct Reply {
    int status = 200;
    QByteArray body;
  };
  std::function<Reply(const QString& path)> respond = [](const QString& path) {
    const QString address = path.section(QLatin1Char('/'), 2, 2).section(QLatin1Char('?'), 0, 0);
    return Reply{200, R"({"status":"success","country":"Testland","countryCode":"TL","city":")" +
                          address.toUtf8() + R"(","isp":"Loop","org":"Back"})"};
  };
  QStringList paths;
  QList<qint64> arrivals;

  FakeGeoService() {
    clock_.start();
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
      }
    });
  }
  GeoIpService::Options options() const {
    GeoIpService::Options options;
    options.base = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
    return options;
  }

 private:
  void serve(QTcpSocket* socket) {
    buffer_[socket] += socket->readAll();
    if (!buffer_[socket].contains("\r\n\r\n")) return;
    const QString path = QString::fromLatin1(buffer_[socket].split(' ').value(1));
    buffer_.remove(socket);
    paths.append(path);
    arrivals.append(clock_.elapsed());
    const Reply reply = respond(path);
    if (reply.status == 0) return;  // hang
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) +
                  " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  QElapsedTimer clock_;
  QHash<QTcpSocket*, QByteArray> buffer_;
};

}  // namespace zt::app::network::testing
