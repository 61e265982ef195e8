#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "l10n/app_localizations_delegate.h"
#include "l10n/locale_code.h"
#include "l10n/message_format.h"

namespace zt::app {
namespace {

QString lookupError(const QString& locale) {
  try {
    lookupAppLocalizations(locale);
  } catch (const l10n::UnsupportedLocaleError& error) {
    return error.message();
  }
  return {};
}

TEST(Lookup, UnsupportedLanguageRaisesTheDelegateError) {
  EXPECT_EQ(lookupError(QStringLiteral("ja")),
            QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"ja\". "
                           "This is likely an issue with the localizations generation tool. "
                           "Please file an issue with a reproducible sample app and the "
                           "localizations generator configuration that was used."));
  EXPECT_TRUE(
      lookupError(QStringLiteral("zh-Hant-TW"))
          .startsWith(
              u"AppLocalizations.delegate failed to load unsupported locale \"zh_Hant_TW\"."));
  // Deprecated codes are replaced before the lookup and in the message.
  EXPECT_TRUE(lookupError(QStringLiteral("iw")).contains(u"locale \"he\"."));
}

TEST(Lookup, RegionAndScriptAreIgnored) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt-BR", "pt"},       {"pt_PT", "pt"}, {"es-MX", "es"},     {"de-CH", "de"},
      {"fr_CA.UTF-8", "fr"}, {"NL", "nl"},    {"en-Latn-US", "en"}};
  for (const auto& [locale, code] : cases) {
    EXPECT_EQ(lookupAppLocalizations(QString::fromLatin1(locale))->localeName(),
              QString::fromLatin1(code))
        << locale;
  }
}

TEST(Lookup, DelegateServesExactlyTheSixLanguages) {
  const AppLocalizationsDelegate& delegate = AppLocalizations::delegate;
  for (const char* code : {"de", "en", "es", "fr", "nl", "pt", "pt-BR"}) {
    EXPECT_TRUE(delegate.isSupported(QString::fromLatin1(code))) << code;
  }
  for (const char* code : {"ja", "it", "he", "", "iw"}) {
    EXPECT_FALSE(delegate.isSupported(QString::fromLatin1(code))) << code;
  }
  EXPECT_EQ(delegate.load(QStringLiteral("nl-BE"))->nav_cleaner(), QStringLiteral("Opruimer"));
  EXPECT_FALSE(delegate.shouldReload(delegate));
}

TEST(Resolution, ExplicitChoiceThenSystemLanguagesThenEnglish) {
  struct Case {
    const char* explicitChoice;
    QStringList system;
    const char* expected;
  };
  const Case cases[] = {
      {"", {"ja", "de"}, "de"},
      {"", {"ja"}, "en"},
      {"", {}, "en"},
      {"", {"pt-BR"}, "pt"},
      {"", {"es-MX", "fr"}, "es"},
      {"", {"de-CH"}, "de"},
      {"fr", {"de-DE", "de"}, "fr"},
      {"de", {"ja"}, "de"},
      // An explicit code runs through the same resolution: one outside the six falls back
      // to English, not to the system.
      {"ja", {"de"}, "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(l10n::resolveLanguage(QString::fromLatin1(c.explicitChoice), c.system),
              QString::fromLatin1(c.expected))
        << c.explicitChoice << " / " << c.system.join(u',').toStdString();
  }
}

TEST(PluralRules, CategoriesComeFromTheBareLanguageCode) {
  using l10n::Language;
  struct Case {
    Language language;
    qint64 n;
    const char* category;
  };
  const Case cases[] = {
      {Language::En, 0, "other"}, {Language::En, 1, "one"},        {Language::De, 1000000, "other"},
      {Language::Nl, 2, "other"}, {Language::Es, 1000000, "many"}, {Language::Es, 0, "other"},
      {Language::Fr, 0, "one"},   {Language::Fr, 1000000, "many"}, {Language::Pt, 0, "one"},
      {Language::Pt, 1, "one"},   {Language::Pt, 2000000, "many"}, {Language::Pt, 2, "other"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(l10n::pluralCategory(c.language, c.n), QString::fromLatin1(c.category))
        << static_cast<int>(c.language) << " " << c.n;
  }
}

TEST(PluralRules, ExactFormsFirstThenTheCategory) {
  using l10n::Language;
  using l10n::PluralForm;
  EXPECT_EQ(l10n::choosePlural(Language::Fr, 0, true, true), PluralForm::Zero);
  EXPECT_EQ(l10n::choosePlural(Language::Fr, 0, false, true), PluralForm::One);
  EXPECT_EQ(l10n::choosePlural(Language::En, 0, false, true), PluralForm::Other);
  EXPECT_EQ(l10n::choosePlural(Language::En, 1, false, false), PluralForm::Other);
  // "many" has no form of its own in the catalogue.
  EXPECT_EQ(l10n::choosePlural(Language::Es, 1000000, true, true), PluralForm::Other);
}

TEST(Select, ExactNameThenLastSegmentThenOther) {
  const auto cases = {QStringView(u"windows"), QStringView(u"linux")};
  EXPECT_EQ(l10n::chooseCase(u"linux", cases), 1);
  EXPECT_EQ(l10n::chooseCase(u"TargetPlatform.linux", cases), 1);
  EXPECT_EQ(l10n::chooseCase(u"a.b.windows", cases), 0);
  EXPECT_EQ(l10n::chooseCase(u"macos", cases), -1);
  EXPECT_EQ(l10n::chooseCase(u"Linux", cases), -1);
  EXPECT_EQ(l10n::chooseCase(u"", cases), -1);
}

}  // namespace
}  // namespace zt::app
