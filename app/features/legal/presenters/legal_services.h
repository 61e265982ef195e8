#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "features/legal/services/legal_assets.h"

namespace zt::app {
class ProviderScope;
}

namespace zt::app::legal {

// What the legal documents work with: where they are read from, the language they are
// shown in and the desktop that opens their links.
// Tests hand in fakes; fromScope() builds the application's.
struct LegalServices {
  std::shared_ptr<const LegalAssets> assets;
  // The documents' language now: the chosen interface language, else the system's.
  std::function<QString()> language;
  std::function<bool(const QUrl&)> openUrl;

  static LegalServices fromScope(ProviderScope& scope);
};

}  // namespace zt::app::legal
