#pragma once

#include <QString>
#include <memory>

#include "l10n/app_localizations.h"

namespace zt::app {

// The catalogue's localisation delegate: which languages it serves and how it loads them.
class AppLocalizationsDelegate {
 public:
  // True exactly when the locale's language code is one of the six.
  bool isSupported(const QString& locale) const;
  // Loading reads nothing: the catalogue is complete when this returns.
  std::unique_ptr<AppLocalizations> load(const QString& locale) const;
  // A language change loads a new catalogue; an equal delegate never reloads.
  bool shouldReload(const AppLocalizationsDelegate&) const { return false; }
};

}  // namespace zt::app
