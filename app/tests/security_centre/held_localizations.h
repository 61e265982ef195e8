#pragma once

#include <map>
#include <memory>
#include <string>

#include "l10n/app_localizations.h"

namespace zt::app::security {

// The lookup hands out a fresh catalogue each call; tests that pass references around keep one
// per language alive for the whole run.
inline const AppLocalizations& heldLocalizations(const char* code) {
  static std::map<std::string, std::unique_ptr<AppLocalizations>> held;
  std::unique_ptr<AppLocalizations>& slot = held[code];
  if (!slot) slot = lookupAppLocalizations(QString::fromLatin1(code));
  return *slot;
}

inline const AppLocalizations& english() { return heldLocalizations("en"); }

}  // namespace zt::app::security
