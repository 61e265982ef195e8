#include "core/preferences/locale_notifier.h"

#include <QLocale>

#include "core/preferences/typed_preference.h"

namespace zt::app {
namespace {

const QString kAppLocale = QStringLiteral("app_locale");

}  // namespace

const QStringList& LocaleNotifier::supportedLanguages() {
  static const QStringList languages{QStringLiteral("en"), QStringLiteral("es"),
                                     QStringLiteral("fr"), QStringLiteral("de"),
                                     QStringLiteral("nl"), QStringLiteral("pt")};
  return languages;
}

QString canonicalLanguageCode(const QString& code) {
  const QLocale locale(code);
  if (locale.language() == QLocale::C) return code;
  return QLocale::languageToCode(locale.language());
}

LocaleNotifier::LocaleNotifier(PreferenceStore& store, QObject* parent)
    : QObject(parent), store_(store) {
  const auto stored = stringFromStored(store_.value(kAppLocale));
  if (stored && !stored->isEmpty()) locale_ = *stored;
}

void LocaleNotifier::setLocale(const QString& languageCode) {
  setLocale(languageCode.isEmpty() ? std::nullopt : std::optional<QString>(languageCode));
}

void LocaleNotifier::setLocale(const std::optional<QString>& languageCode) {
  if (languageCode) {
    locale_ = canonicalLanguageCode(*languageCode);
    store_.setValue(kAppLocale, *locale_);
  } else {
    locale_.reset();
    store_.remove(kAppLocale);
  }
  emit localeChanged();
}

}  // namespace zt::app
