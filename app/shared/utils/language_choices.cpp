#include "shared/utils/language_choices.h"

#include "l10n/app_localizations.h"

namespace zt::app {

QList<std::pair<QString, QString>> languageChoices(const AppLocalizations& l10n) {
  return {
      {QStringLiteral("system"), l10n.settings_system()},
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("es"), QStringLiteral("Español")},
      {QStringLiteral("fr"), QStringLiteral("Français")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("nl"), QStringLiteral("Nederlands")},
      {QStringLiteral("pt"), QStringLiteral("Português")},
  };
}

QString languageChoiceValue(const QString& languageCode) {
  return languageCode.isEmpty() ? QStringLiteral("system") : languageCode;
}

}  // namespace zt::app
