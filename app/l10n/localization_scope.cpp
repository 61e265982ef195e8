#include "l10n/localization_scope.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QQmlEngine>

#include "l10n/app_localizations_delegate.h"
#include "l10n/kit_text_scope.h"
#include "l10n/locale_code.h"
#include "shared/utils/formatters.h"

namespace zt::app {

LocalizationScope::LocalizationScope(QStringList systemLanguages, QObject* parent)
    : QObject(parent), systemLanguages_(std::move(systemLanguages)) {
  resolve();
}

LocalizationScope::~LocalizationScope() = default;

LocalizationScope& LocalizationScope::shared() {
  static LocalizationScope* scope = [] {
    // Lives as long as the process.
    auto* created = new LocalizationScope(QLocale::system().uiLanguages());
    created->watchSystemLanguages();
    // The kit's own texts and the numbers the formatters write follow the application's
    // language.
    const auto syncKit = [created] {
      zmkit::KitTextScope::shared().setLocale(created->localeName());
      setNumberLanguage(created->localeName());
    };
    QObject::connect(created, &LocalizationScope::languageChanged, created, syncKit);
    syncKit();
    return created;
  }();
  return *scope;
}

LocalizationScope* LocalizationScope::create(QQmlEngine*, QJSEngine*) {
  LocalizationScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  scope->watchSystemLanguages();  // the application exists by now if it did not before
  return scope;
}

void LocalizationScope::watchSystemLanguages() {
  QCoreApplication* app = QCoreApplication::instance();
  if (watching_ || app == nullptr) return;
  app->installEventFilter(this);
  watching_ = true;
  setSystemLanguages(QLocale::system().uiLanguages());
}

QStringList LocalizationScope::supportedLanguages() const { return l10n::supportedLanguages(); }

void LocalizationScope::setExplicitLanguage(const QString& code) {
  const QString normalized = code.trimmed().isEmpty() ? QString() : l10n::languageCodeOf(code);
  if (normalized == explicitLanguage_) return;
  explicitLanguage_ = normalized;
  emit explicitLanguageChanged();
  resolve();
}

void LocalizationScope::setSystemLanguages(const QStringList& languages) {
  if (languages == systemLanguages_) return;
  systemLanguages_ = languages;
  emit systemLanguagesChanged();
  resolve();
}

bool LocalizationScope::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) {
    setSystemLanguages(QLocale::system().uiLanguages());
  }
  return QObject::eventFilter(watched, event);
}

void LocalizationScope::resolve() {
  const QString code = l10n::resolveLanguage(explicitLanguage_, systemLanguages_);
  if (catalogue_ && catalogue_->localeName() == code) return;
  auto next = AppLocalizations::delegate.load(code);
  if (catalogue_) {
    // Bindings may still hold the old catalogue until they re-evaluate.
    catalogue_.release()->deleteLater();
  }
  catalogue_ = std::move(next);
  emit languageChanged();
}

}  // namespace zt::app
