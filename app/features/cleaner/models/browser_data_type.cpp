#include "features/cleaner/models/browser_data_type.h"

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {

QString BrowserDataTypeLabel::label(BrowserDataType type, const AppLocalizations& l10n) {
  switch (type) {
    case BrowserDataType::cache:
      return l10n.cleaner_browserDataCache();
    case BrowserDataType::cookies:
      return l10n.cleaner_browserDataCookies();
    case BrowserDataType::history:
      return l10n.cleaner_browserDataHistory();
    case BrowserDataType::sessions:
      return l10n.cleaner_browserDataSessions();
    case BrowserDataType::localStorage:
      return l10n.cleaner_browserDataLocalStorage();
    case BrowserDataType::serviceWorkers:
      return l10n.cleaner_browserDataServiceWorkers();
  }
  return {};
}

}  // namespace zt::app::cleaner
