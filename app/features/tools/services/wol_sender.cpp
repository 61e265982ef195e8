#include "features/tools/services/wol_sender.h"

#include <QUdpSocket>

#include "shared/utils/loop_task.h"

namespace zt::app::tools {

QFuture<std::optional<QString>> UdpWolSender::send(const QByteArray& packet) {
  QUdpSocket socket;
  std::optional<QString> failure;
  if (!socket.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::ShareAddress)) {
    failure = socket.errorString();
  } else {
    // Broadcasting is switched on by QUdpSocket for every datagram socket it opens.
    if (socket.writeDatagram(packet, target_, port_) < 0) failure = socket.errorString();
    socket.close();
  }
  return readyFuture(failure);
}

}  // namespace zt::app::tools
