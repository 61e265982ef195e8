#include "l10n/catalogue_source.h"

#include "l10n/localization_scope.h"

namespace zt::app {

CatalogueSource currentCatalogue() {
  return []() -> const AppLocalizations& { return *LocalizationScope::shared().tr(); };
}

void followLanguageChanges(QObject* receiver, std::function<void()> refresh) {
  QObject::connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, receiver,
                   std::move(refresh));
}

AgeTexts ageTextsOf(const AppLocalizations& l10n) {
  // The catalogue lives as long as its language is in force; the texts are used at once.
  const AppLocalizations* c = &l10n;
  AgeTexts texts;
  texts.justNow = [c] { return c->time_justNow(); };
  texts.justNowInSentence = [c] { return c->time_justNowInSentence(); };
  texts.minutesAgo = [c](qint64 n) { return c->time_minutesAgo(static_cast<int>(n)); };
  texts.hoursAgo = [c](qint64 n) { return c->time_hoursAgo(static_cast<int>(n)); };
  texts.daysAgo = [c](qint64 n) { return c->time_daysAgo(static_cast<int>(n)); };
  texts.monthsAgo = [c](qint64 n) { return c->time_monthsAgo(static_cast<int>(n)); };
  texts.yearsAgo = [c](qint64 n) { return c->time_yearsAgo(static_cast<int>(n)); };
  return texts;
}

}  // namespace zt::app
