#include "features/tools/services/wol_sender.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "shared/utils/loop_task.h"

namespace zt::app::tools {
namespace {

// The system's text of the error the last call left in errno.
QString systemReason() { return qt_error_string(errno); }

}  // namespace

// Plain sockets rather than QUdpSocket: its failures read "Unable to send a message"
// whatever the system said.
std::optional<QString> sendBroadcastDatagram(const QByteArray& packet, const QHostAddress& target,
                                             quint16 port) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return systemReason();
  std::optional<QString> failure;
  const int on = 1;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_ANY);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(target.toIPv4Address());
  if (::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      ::setsockopt(socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
      ::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      ::sendto(socket, packet.constData(), size_t(packet.size()), 0,
               reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
    failure = systemReason();
  }
  if (::close(socket) != 0 && !failure) failure = systemReason();
  return failure;
}

QFuture<std::optional<QString>> UdpWolSender::send(const QByteArray& packet) {
  return readyFuture(sendBroadcastDatagram(packet, target_, port_));
}

}  // namespace zt::app::tools
