#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QSslCertificate>
#include <QTimer>
#include <chrono>

class QNetworkReply;

namespace zt::kit {

// How long a request may wait for the answer's headers, and how long it may then go without
// receiving anything, before it ends as a network error.
struct NetworkLimits {
  std::chrono::milliseconds connect{15000};
  std::chrono::milliseconds stall{30000};
};

// A GET request for the update code: Qt's certificate checks with the extra authorities
// given (none in production), redirects only after `ReplyGuard` approved them.
QNetworkRequest updateRequest(const QUrl& url, const QList<QSslCertificate>& extraAuthorities);

// Watches one reply: aborts it when the headers take longer than the connect limit or the
// body stalls longer than the stall limit, and follows a redirect only to an https address
// (or http on the loopback host). Lives as a child of the reply.
class ReplyGuard : public QObject {
  Q_OBJECT
 public:
  static ReplyGuard* attach(QNetworkReply* reply, const NetworkLimits& limits);

  // Why the reply failed without an answer: "timed out", "redirect to ... refused" or the
  // network's own error text.
  QString failureText() const;
  // The HTTP status of the answer, 0 when none came.
  int status() const;

 private:
  ReplyGuard(QNetworkReply* reply, const NetworkLimits& limits);
  void expire();

  QNetworkReply* reply_;
  QTimer connectTimer_;
  QTimer stallTimer_;
  QString refusal_;
};

}  // namespace zt::kit
