#include "app_update/update_http.h"

#include <QNetworkReply>
#include <QSslConfiguration>

#include "services/safe_url.h"

namespace zt::kit {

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
    refusal_ = QStringLiteral("redirect to %1 refused").arg(target.toString());
    reply_->abort();
  });
  connectTimer_.start();
}

void ReplyGuard::expire() {
  refusal_ = QStringLiteral("timed out");
  reply_->abort();
}

QString ReplyGuard::failureText() const {
  return refusal_.isEmpty() ? reply_->errorString() : refusal_;
}

int ReplyGuard::status() const {
  if (!refusal_.isEmpty()) return 0;
  return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

}  // namespace zt::kit
