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

QString browserDisplayName(BrowserKind browser) {
  switch (browser) {
    case BrowserKind::safari:
      return QStringLiteral("Safari");
    case BrowserKind::chrome:
      return QStringLiteral("Chrome");
    case BrowserKind::firefox:
      return QStringLiteral("Firefox");
    case BrowserKind::brave:
      return QStringLiteral("Brave");
    case BrowserKind::edge:
      return QStringLiteral("Edge");
    case BrowserKind::arc:
      return QStringLiteral("Arc");
    case BrowserKind::opera:
      return QStringLiteral("Opera");
    case BrowserKind::vivaldi:
      return QStringLiteral("Vivaldi");
  }
  return {};
}

}  // namespace zt::app::apps
