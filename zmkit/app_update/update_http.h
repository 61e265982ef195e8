#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QSslCertificate>
#include <QTimer>
#include <chrono>
#include <optional>

#include "app_update/app_update_exception.h"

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

// Why a reply ended without an answer.
struct NetworkFailure {
  NetworkReason reason = NetworkReason::system;
  QString value;  // the network's own words, the address refused, the announced byte count

  // In English, for the log and the error's message: "timed out", "redirect to ... refused",
  // "more data than the announced ... bytes" or the network's words.
  QString text() const;
};

// The NETWORK_ERROR of a failure; `lead` begins its message ("Network error: ").
AppUpdateException networkError(const NetworkFailure& failure, const QString& lead);

// Watches one reply: aborts it when the headers take longer than the connect limit or the
// body stalls longer than the stall limit, and follows a redirect only to an https address
// (or http on the loopback host). Lives as a child of the reply.
class ReplyGuard : public QObject {
  Q_OBJECT
 public:
  static ReplyGuard* attach(QNetworkReply* reply, const NetworkLimits& limits);

  // Why the reply failed without an answer.
  NetworkFailure failure() const;
  // The HTTP status of the answer, 0 when none came.
  int status() const;

 private:
  ReplyGuard(QNetworkReply* reply, const NetworkLimits& limits);
  void expire();

  QNetworkReply* reply_;
  QTimer connectTimer_;
  QTimer stallTimer_;
  std::optional<NetworkFailure> refusal_;  // the guard's own reason to abort
};

}  // namespace zt::kit
