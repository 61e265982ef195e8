#include "l10n/message_format.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <string>

namespace zt::l10n {
namespace {

constexpr std::array<const char*, 6> kLanguageCodes{"de", "en", "es", "fr", "nl", "pt"};

// One rule set per language, made on first use and kept for the process.
const icu::PluralRules* rulesFor(Language language) {
  static const auto rules = [] {
    std::array<std::unique_ptr<icu::PluralRules>, kLanguageCodes.size()> all;
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
      UErrorCode status = U_ZERO_ERROR;
      all[i].reset(icu::PluralRules::forLocale(icu::Locale(kLanguageCodes[i]), status));
      if (U_FAILURE(status)) all[i].reset();
    }
    return all;
  }();
  return rules[static_cast<std::size_t>(language)].get();
}

}  // namespace

QString pluralCategory(Language language, qint64 n) {
  const icu::PluralRules* rules = rulesFor(language);
  if (rules == nullptr) return QStringLiteral("other");
  const icu::UnicodeString keyword = rules->select(static_cast<double>(n));
  return QString(reinterpret_cast<const QChar*>(keyword.getBuffer()), keyword.length());
}

PluralForm choosePlural(Language language, qint64 n, bool hasZero, bool hasOne) {
  if (n == 0 && hasZero) return PluralForm::Zero;
  if (n == 1 && hasOne) return PluralForm::One;
  const QString category = pluralCategory(language, n);
  if (category == u"zero" && hasZero) return PluralForm::Zero;
  if (category == u"one" && hasOne) return PluralForm::One;
  return PluralForm::Other;
}

QString literal(const char16_t* text) {
  return QString::fromRawData(reinterpret_cast<const QChar*>(text),
                              static_cast<qsizetype>(std::char_traits<char16_t>::length(text)));
}

void appendText(QString& out, const char16_t* text) { out += QStringView(text); }

void appendArg(QString& out, int value) { out += QString::number(value); }
void appendArg(QString& out, qint64 value) { out += QString::number(value); }
void appendArg(QString& out, const QString& value) { out += value; }

int chooseCase(QStringView choice, std::initializer_list<QStringView> cases) {
  int index = 0;
  for (QStringView name : cases) {
    if (name == choice) return index;
    ++index;
  }
  const qsizetype dot = choice.lastIndexOf(u'.');
  if (dot < 0) return -1;
  const QStringView last = choice.mid(dot + 1);
  index = 0;
  for (QStringView name : cases) {
    if (name == last) return index;
    ++index;
  }
  return -1;
}

}  // namespace zt::l10n
