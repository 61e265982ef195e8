#include "features/dashboard/models/scan_coverage.h"

#include <algorithm>

#include "features/cleaner/models/junk_categories.h"

namespace zt::app::dashboard {

QList<cleaner::ScanCategory> smartScanCategories(ScanDepth depth) {
  const auto preset = static_cast<cleaner::ScanPreset>(
      std::clamp(static_cast<int>(depth), kScanDepthMin, kScanDepthMax));
  const cleaner::CategorySet set = cleaner::categoriesFor(preset);
  return QList<cleaner::ScanCategory>(set.begin(), set.end());
}

bool readsEverySite(const QString& permission) {
  static const QStringList everySite{QStringLiteral("<all_urls>"), QStringLiteral("*://*/*"),
                                     QStringLiteral("http://*/*"), QStringLiteral("https://*/*")};
  return everySite.contains(permission);
}

QStringList riskyExtensionTexts(const apps::ExtensionScan& scan) {
  QStringList texts;
  for (const apps::BrowserExtension& extension : scan.extensions) {
    if (!extension.active) continue;
    if (std::none_of(extension.permissions.begin(), extension.permissions.end(), &readsEverySite)) {
      continue;
    }
    texts << browserDisplayName(extension.browser) + QStringLiteral(": ") + extension.name;
  }
  return texts;
}

}  // namespace zt::app::dashboard
