#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

// The small run-time side of the generated catalogue: plural and select choice and
// argument insertion. Message texts are parsed when the catalogue is generated; at run
// time a message only appends its pieces.
namespace zt::l10n {

enum class Language { De, En, Es, Fr, Nl, Pt };

enum class PluralForm { Zero, One, Other };

// The language's CLDR plural category of `n` ("one", "many", "other", ...), from ICU
// with the rules of the bare language code.
QString pluralCategory(Language language, qint64 n);

// The form a plural shows for `n`: an exact zero or one form first, then the form of the
// language's category; categories without a form of their own take `other`.
PluralForm choosePlural(Language language, qint64 n, bool hasZero, bool hasOne);

// The index of the select case for `choice`: the case named exactly so, else the case
// named like the part after the last "."; -1 selects `other`.
int chooseCase(QStringView choice, std::initializer_list<QStringView> cases);

// The generated messages call only these small out-of-line helpers, which keeps the six
// language files quick to compile however many keys they hold.

// A static text without copying it; `text` must be a string literal.
QString literal(const char16_t* text);
void appendText(QString& out, const char16_t* text);

// Integers read as plain decimal digits in every language: no grouping, no locale digits.
void appendArg(QString& out, int value);
void appendArg(QString& out, qint64 value);
void appendArg(QString& out, const QString& value);

}  // namespace zt::l10n
