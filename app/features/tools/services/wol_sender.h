#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHostAddress>
#include <QString>
#include <optional>

namespace zt::app::tools {

// Sends one magic packet; completes with the platform's text of a failure, or none.
class WolSender {
 public:
  virtual ~WolSender() = default;
  virtual QFuture<std::optional<QString>> send(const QByteArray& packet) = 0;
};

// Sends `packet` once from a UDP socket on any IPv4 address with broadcasting on; answers
// the system's own reason when a step fails ("Network is unreachable"), or none.
std::optional<QString> sendBroadcastDatagram(const QByteArray& packet, const QHostAddress& target,
                                             quint16 port);

// Production sends to 255.255.255.255 port 9, tests to a loopback listener.
class UdpWolSender final : public WolSender {
 public:
  explicit UdpWolSender(QHostAddress target = QHostAddress::Broadcast, quint16 port = 9)
      : target_(std::move(target)), port_(port) {}
  QFuture<std::optional<QString>> send(const QByteArray& packet) override;

 private:
  QHostAddress target_;
  quint16 port_;
};

}  // namespace zt::app::tools
