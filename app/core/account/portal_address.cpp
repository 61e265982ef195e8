#include "core/account/portal_address.h"

#include "services/safe_url.h"

namespace zt::app {

std::optional<QUrl> acceptedPortalAddress(const QString& text) {
  const QString trimmed = text.trimmed();
  if (!trimmed.startsWith(QLatin1String("https://")) &&
      !trimmed.startsWith(QLatin1String("http://"))) {
    return std::nullopt;
  }
  const QUrl parsed(trimmed);
  if (!kit::isSecureOrLoopbackUrl(parsed)) return std::nullopt;
  return parsed;
}

}  // namespace zt::app
