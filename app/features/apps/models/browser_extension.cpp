#include "features/apps/models/browser_extension.h"

namespace zt::app::apps {

bool BrowserExtension::hasSensitivePermissions() const {
  static const QStringList sensitive{QStringLiteral("<all_urls>"),
                                     QStringLiteral("*://*/*"),
                                     QStringLiteral("tabs"),
                                     QStringLiteral("webRequest"),
                                     QStringLiteral("webRequestBlocking"),
                                     QStringLiteral("cookies"),
                                     QStringLiteral("history"),
                                     QStringLiteral("bookmarks"),
                                     QStringLiteral("clipboardRead"),
                                     QStringLiteral("clipboardWrite"),
                                     QStringLiteral("nativeMessaging")};
  if (permissions.size() >= 5) return true;
  for (const QString& permission : permissions) {
    if (sensitive.contains(permission)) return true;
  }
  return false;
}

}  // namespace zt::app::apps
