#include "app_update/update_http.h"

#include <QNetworkReply>
#include <QSslConfiguration>

#include "services/safe_url.h"

namespace zt::kit {

QString NetworkFailure::text() const {
  switch (reason) {
    case NetworkReason::timedOut:
      return QStringLiteral("timed out");
    case NetworkReason::redirectRefused:
      return QStringLiteral("redirect to %1 refused").arg(value);
    case NetworkReason::tooMuchData:
      return QStringLiteral("more data than the announced %1 bytes").arg(value);
    case NetworkReason::closed:
      return QStringLiteral("the client is closed");
    case NetworkReason::system:
      break;
  }
  return value;
}

AppUpdateException networkError(const NetworkFailure& failure, const QString& lead) {
  return {lead + failure.text(), update_codes::networkError, {failure.value}, failure.reason};
}

QNetworkRequest updateRequest(const QUrl& url, const QList<QSslCertificate>& extraAuthorities) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  if (!extraAuthorities.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(extraAuthorities);
    request.setSslConfiguration(tls);
  }
  return request;
}

ReplyGuard* ReplyGuard::attach(QNetworkReply* reply, const NetworkLimits& limits) {
  return new ReplyGuard(reply, limits);
}

ReplyGuard::ReplyGuard(QNetworkReply* reply, const NetworkLimits& limits)
    : QObject(reply), reply_(reply) {
  connectTimer_.setSingleShot(true);
  connectTimer_.setInterval(limits.connect);
  stallTimer_.setSingleShot(true);
  stallTimer_.setInterval(limits.stall);
  connect(&connectTimer_, &QTimer::timeout, this, &ReplyGuard::expire);
  connect(&stallTimer_, &QTimer::timeout, this, &ReplyGuard::expire);
  connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
    connectTimer_.stop();
    stallTimer_.start();
  });
  connect(reply, &QNetworkReply::readyRead, this, [this] {
    if (!connectTimer_.isActive()) stallTimer_.start();
  });
  connect(reply, &QNetworkReply::finished, this, [this] {
    connectTimer_.stop();
    stallTimer_.stop();
  });
  connect(reply, &QNetworkReply::redirected, this, [this](const QUrl& target) {
    if (isSecureOrLoopbackUrl(target)) {
      emit reply_->redirectAllowed();
      return;
    }
    refusal_ = NetworkFailure{NetworkReason::redirectRefused, target.toString()};
    reply_->abort();
  });
  connectTimer_.start();
}

void ReplyGuard::expire() {
  refusal_ = NetworkFailure{NetworkReason::timedOut, QString()};
  reply_->abort();
}

NetworkFailure ReplyGuard::failure() const {
  return refusal_.value_or(NetworkFailure{NetworkReason::system, reply_->errorString()});
}

int ReplyGuard::status() const {
  if (refusal_) return 0;
  return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

}  // namespace zt::kit
