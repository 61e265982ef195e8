#pragma once

#include <QObject>
#include <functional>

#include "shared/utils/formatters.h"

namespace zt::app {

class AppLocalizations;

// The catalogue a page's list models word their texts with; tests hand in a fixed one.
using CatalogueSource = std::function<const AppLocalizations&()>;

// The catalogue of the language in force.
CatalogueSource currentCatalogue();

// Calls `refresh` on `receiver` whenever the language in force changes; only models that
// word with currentCatalogue() need it.
void followLanguageChanges(QObject* receiver, std::function<void()> refresh);

// Relative ages ("5m ago") in a catalogue's language.
AgeTexts ageTextsOf(const AppLocalizations& l10n);

}  // namespace zt::app
