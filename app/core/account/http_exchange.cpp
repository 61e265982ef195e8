#include "core/account/http_exchange.h"

#include <QJsonDocument>
#include <QNetworkReply>

namespace zt::app::account {

std::optional<QJsonObject> HttpAnswer::jsonObject() const {
  const QJsonDocument document = QJsonDocument::fromJson(body);
  if (!document.isObject()) return std::nullopt;
  return document.object();
}

void sendJson(QNetworkAccessManager& network, const QByteArray& verb, QNetworkRequest request,
              const std::optional<QJsonObject>& body, std::chrono::milliseconds timeout,
              std::function<void(const HttpAnswer&)> done) {
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(static_cast<int>(timeout.count()));
  const QByteArray payload =
      body ? QJsonDocument(*body).toJson(QJsonDocument::Compact) : QByteArray();
  QNetworkReply* reply = network.sendCustomRequest(request, verb, payload);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    if (answer.status == 0) answer.failure = reply->errorString();
    reply->deleteLater();
    done(answer);
  });
}

}  // namespace zt::app::account
