#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <stdexcept>

// Language codes shared by the application's catalogue and the kit's text table:
// both support the same six languages, chosen by the bare language code.
namespace zt::l10n {

// The supported languages in the order offered for resolution; the first is the fallback.
inline const QStringList& supportedLanguages() {
  static const QStringList codes{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
                                 QStringLiteral("de"), QStringLiteral("nl"), QStringLiteral("pt")};
  return codes;
}

// The lower-case language subtag of a locale tag ("pt-BR", "pt_BR", "zh-Hant-TW"), with
// deprecated codes replaced by their current form ("iw" -> "he", "in" -> "id").
QString languageCodeOf(QStringView locale);

// The locale's text form as error messages show it: subtags joined by "_", the language
// subtag replaced as languageCodeOf does ("pt-BR" -> "pt_BR").
QString canonicalLocaleText(QStringView locale);

// True when the locale's language code is one of the supported six.
bool isSupportedLanguage(QStringView locale);

// The language to use: the explicit choice when one is set, else the system's preferred
// languages in order; the first whose language code is supported wins, English otherwise.
QString resolveLanguage(QStringView explicitChoice, const QStringList& systemLanguages);

// The message of a lookup for a language outside the six, for the table `tableName`.
QString unsupportedLocaleMessage(QStringView tableName, QStringView localeText);

class UnsupportedLocaleError : public std::runtime_error {
 public:
  explicit UnsupportedLocaleError(const QString& message);
  QString message() const { return QString::fromUtf8(what()); }
};

}  // namespace zt::l10n
