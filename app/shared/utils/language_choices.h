#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace zt::app {

class AppLocalizations;

// The language menu of the settings and of onboarding: "system" (the catalogue's "System",
// following the operating system), then the six languages by their own names in the order
// en, es, fr, de, nl, pt. Each entry is a value and its label.
QList<std::pair<QString, QString>> languageChoices(const AppLocalizations& l10n);
// The menu's value for a chosen language code, "system" when none is chosen.
QString languageChoiceValue(const QString& languageCode);

}  // namespace zt::app
