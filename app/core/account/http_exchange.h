#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace zt::app::account {

// One answer of the account service: the status, or why there was none.
struct HttpAnswer {
  int status = 0;
  QByteArray body;
  std::optional<QString> failure;  // set when no status came back (network, time-out)

  std::optional<QJsonObject> jsonObject() const;
};

// Sends one JSON request and calls `done` once on the event loop. Requests give up after
// `timeout` without progress, and never follow a redirect to a less safe scheme.
void sendJson(QNetworkAccessManager& network, const QByteArray& verb, QNetworkRequest request,
              const std::optional<QJsonObject>& body, std::chrono::milliseconds timeout,
              std::function<void(const HttpAnswer&)> done);

}  // namespace zt::app::account
