#include "features/legal/presenters/legal_services.h"

#include <QLocale>

#include "l10n/localization_scope.h"
#include "services/desktop_opener.h"

namespace zt::app::legal {

LegalServices LegalServices::fromScope(ProviderScope&) {
  LegalServices services;
  services.assets = std::make_shared<BundledLegalAssets>();
  services.language = [] {
    const LocalizationScope& l10n = LocalizationScope::shared();
    const QString chosen = l10n.explicitLanguage();
    if (!chosen.isEmpty()) return resolveLegalLanguage(chosen);
    return resolveLegalLanguage(l10n.systemLanguages().value(0, QLocale::system().name()));
  };
  services.openUrl = [](const QUrl& url) { return kit::DesktopOpener::current().openUrl(url); };
  return services;
}

}  // namespace zt::app::legal
