#include "core/deep_link/deep_link_service.h"

#include <QUrlQuery>

#include "core/log/log.h"

namespace zt::app::deep_link {
namespace {

const QString kTag = QStringLiteral("DeepLink");

std::optional<QString> queryValue(const QUrlQuery& query, const QString& key) {
  if (!query.hasQueryItem(key)) return std::nullopt;
  return query.queryItemValue(key, QUrl::FullyDecoded);
}

}  // namespace

void DeepLinkService::initialize(const std::optional<QUrl>& initialLink) {
  if (initialLink) handleLink(*initialLink);
}

void DeepLinkService::handleLink(const QUrl& link) {
  Log::info(QStringLiteral("Received deep link: ") +
                link.toString(QUrl::RemoveQuery | QUrl::RemoveFragment),
            kTag);
  if (link.scheme() != kScheme || link.host() != QStringLiteral("auth-callback")) return;
  const QUrlQuery query(link);
  const auto state = queryValue(query, QStringLiteral("state"));
  const auto code = queryValue(query, QStringLiteral("code"));
  const auto token = queryValue(query, QStringLiteral("token"));
  if (code && !code->isEmpty()) {
    Log::info(QStringLiteral("Auth code received from deep link"), kTag);
    if (codeHandler_) codeHandler_(*code, state);
  } else if (token && !token->isEmpty()) {
    Log::info(QStringLiteral("Auth token received from deep link (legacy)"), kTag);
    if (tokenHandler_) tokenHandler_(*token, state);
  } else {
    Log::warning(QStringLiteral("Auth callback received but no code/token found"), kTag);
  }
}

std::optional<QUrl> deepLinkArgument(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    const QUrl url(argument);
    if (url.scheme() == DeepLinkService::kScheme) return url;
  }
  return std::nullopt;
}

}  // namespace zt::app::deep_link
