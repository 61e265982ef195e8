#pragma once

#include <QFuture>
#include <QString>

namespace zt::app::network {

// Whether a TLS connection to host:port can be set up within the time limit, with the
// platform's certificate checks. The connection is closed at once; nothing is sent.
class TlsProber {
 public:
  virtual ~TlsProber() = default;
  virtual QFuture<bool> reachable(const QString& host, quint16 port, int timeoutMs) = 0;
};

class SocketTlsProber : public TlsProber {
 public:
  QFuture<bool> reachable(const QString& host, quint16 port, int timeoutMs) override;
};

}  // namespace zt::app::network
