#include "l10n/locale_code.h"

#include <array>
#include <utility>

namespace zt::l10n {
namespace {

// Deprecated language subtags and their replacements, as the language registry lists them.
constexpr std::array<std::pair<char16_t const*, char16_t const*>, 5> kDeprecatedCodes{
    {{u"in", u"id"}, {u"iw", u"he"}, {u"ji", u"yi"}, {u"jw", u"jv"}, {u"mo", u"ro"}}};

QList<QStringView> subtagsOf(QStringView locale) {
  QList<QStringView> parts;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= locale.size(); ++i) {
    if (i == locale.size() || locale[i] == u'-' || locale[i] == u'_' || locale[i] == u'.' ||
        locale[i] == u'@') {
      if (i > start) parts << locale.mid(start, i - start);
      if (i < locale.size() && (locale[i] == u'.' || locale[i] == u'@')) break;  // "de_DE.UTF-8"
      start = i + 1;
    }
  }
  return parts;
}

QString replaceDeprecated(const QString& code) {
  for (const auto& [old, current] : kDeprecatedCodes) {
    if (code == QStringView(old)) return QString::fromUtf16(current);
  }
  return code;
}

}  // namespace

QString languageCodeOf(QStringView locale) {
  const auto parts = subtagsOf(locale.trimmed());
  if (parts.isEmpty()) return {};
  return replaceDeprecated(parts.first().toString().toLower());
}

QString canonicalLocaleText(QStringView locale) {
  auto parts = subtagsOf(locale.trimmed());
  if (parts.isEmpty()) return {};
  QString text = languageCodeOf(locale);
  for (qsizetype i = 1; i < parts.size(); ++i) text += u'_' + parts[i].toString();
  return text;
}

bool isSupportedLanguage(QStringView locale) {
  return supportedLanguages().contains(languageCodeOf(locale));
}

QString resolveLanguage(QStringView explicitChoice, const QStringList& systemLanguages) {
  const QStringList preferred =
      explicitChoice.trimmed().isEmpty() ? systemLanguages : QStringList{explicitChoice.toString()};
  for (const QString& locale : preferred) {
    const QString code = languageCodeOf(locale);
    if (supportedLanguages().contains(code)) return code;
  }
  return supportedLanguages().first();
}

QString unsupportedLocaleMessage(QStringView tableName, QStringView localeText) {
  QString message = tableName.toString();
  message += QStringView(u".delegate failed to load unsupported locale \"");
  message += localeText;
  message += QStringView(
      u"\". This is likely an issue with the localizations generation tool. "
      u"Please file an issue with a reproducible sample app and the localizations "
      u"generator configuration that was used.");
  return message;
}

UnsupportedLocaleError::UnsupportedLocaleError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

}  // namespace zt::l10n
