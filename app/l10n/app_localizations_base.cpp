#include <QQmlEngine>

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"
#include "l10n/locale_code.h"
#include "l10n/localization_scope.h"

namespace zt::app {

const AppLocalizationsDelegate AppLocalizations::delegate;

AppLocalizations::AppLocalizations(QString localeName, QObject* parent)
    : QObject(parent), localeName_(std::move(localeName)) {}

AppLocalizations::~AppLocalizations() = default;

const AppLocalizations* AppLocalizations::of(const QObject* element) {
  if (element == nullptr || qmlEngine(element) == nullptr) return nullptr;
  return LocalizationScope::shared().tr();
}

bool AppLocalizationsDelegate::isSupported(const QString& locale) const {
  return l10n::isSupportedLanguage(locale);
}

std::unique_ptr<AppLocalizations> AppLocalizationsDelegate::load(const QString& locale) const {
  return lookupAppLocalizations(locale);
}

}  // namespace zt::app
