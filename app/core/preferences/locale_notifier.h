#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "core/preferences/preference_store.h"

namespace zt::app {

// The interface language the user chose (`app_locale`), or none to follow the system.
class LocaleNotifier : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString languageCode READ languageCode NOTIFY localeChanged)
 public:
  static const QStringList& supportedLanguages();  // en, es, fr, de, nl, pt

  explicit LocaleNotifier(PreferenceStore& store, QObject* parent = nullptr);

  std::optional<QString> locale() const { return locale_; }
  QString languageCode() const { return locale_.value_or(QString()); }  // empty: the system's
  // None removes the choice; a code is stored in its canonical form ("iw" becomes "he").
  Q_INVOKABLE void setLocale(const QString& languageCode);
  void setLocale(const std::optional<QString>& languageCode);

 signals:
  void localeChanged();

 private:
  PreferenceStore& store_;
  std::optional<QString> locale_;
};

// The language code in its canonical form: "iw" → "he", "pt_BR" → "pt".
QString canonicalLanguageCode(const QString& code);

}  // namespace zt::app
