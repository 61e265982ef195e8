#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSslServer>
#include <QSslSocket>
#include <functional>

#include "test_authority.h"

namespace zt::kit::testing {

// An HTTPS server on 127.0.0.1 for the update tests, with a certificate from a throwaway
// authority. Each request goes to the handler of its path, which answers through the
// exchange as slowly, partly or wrongly as the test needs.
class TlsTestServer : public QObject {
 public:
  struct Request {
    QByteArray method;
    QByteArray target;                     // path and query as sent
    QMap<QByteArray, QByteArray> headers;  // lower-case names
  };
  // One request's connection: write the head and the body, or keep it waiting.
  class Exchange {
   public:
    explicit Exchange(QSslSocket* socket) : socket_(socket) {}
    void head(int status, const QList<std::pair<QByteArray, QByteArray>>& headers = {});
    void body(const QByteArray& bytes);
    void close();
    // A whole answer with a content length.
    void answer(int status, const QByteArray& body, const QByteArray& type = "application/json");

   private:
    QPointer<QSslSocket> socket_;
  };
  using Handler = std::function<void(const Request&, Exchange&)>;

  TlsTestServer();

  const QSslCertificate& authority() const { return certificates_.authority; }
  QString base() const;
  void on(const QByteArray& path, Handler handler) { handlers_[path] = std::move(handler); }

  QList<Request> requests;

 private:
  void accept();
  void read(QSslSocket* socket);

  TestAuthority certificates_;
  QMap<QByteArray, Handler> handlers_;
  QMap<QSslSocket*, QByteArray> buffers_;
  QList<std::shared_ptr<Exchange>> exchanges_;
  // Last, so it goes first: its sockets still find the buffers they leave.
  QSslServer server_;
};

}  // namespace zt::kit::testing
