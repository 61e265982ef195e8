#pragma once

#include <QString>
#include <array>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// The kinds of data the browsers tab finds per browser.
enum class BrowserDataType { cache, cookies, history, sessions, localStorage, serviceWorkers };

inline constexpr std::array<BrowserDataType, 6> kBrowserDataTypes{
    BrowserDataType::cache,    BrowserDataType::cookies,      BrowserDataType::history,
    BrowserDataType::sessions, BrowserDataType::localStorage, BrowserDataType::serviceWorkers,
};

struct BrowserDataTypeLabel {
  static QString label(BrowserDataType type, const AppLocalizations& l10n);
};

}  // namespace zt::app::cleaner
