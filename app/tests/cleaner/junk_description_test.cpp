#include "features/cleaner/models/junk_description.h"

#include <gtest/gtest.h>

#include <QSet>

#include "features/cleaner/models/junk_records.h"
#include "l10n/catalogue_fixture.h"

namespace zt::app::cleaner {
namespace {

using app::testing::catalogue;
using app::testing::kLanguages;

const QString kFallback = QStringLiteral("<english from the scanner>");

QStringList sentinels(int count) {
  QStringList args;
  for (int i = 0; i < count; ++i) args << QStringLiteral("\u27e6a%1\u27e7").arg(i);
  return args;
}

TEST(JunkDescription, KnowsTheHundredAndThreeCodesOnce) {
  const auto& codes = junkDescriptionCodes();
  ASSERT_EQ(codes.size(), 103u);
  QSet<QString> seen;
  for (const auto& entry : codes) {
    EXPECT_FALSE(seen.contains(entry.code)) << entry.code.toStdString();
    seen.insert(entry.code);
  }
  EXPECT_EQ(seen.size(), 103);
}

TEST(JunkDescription, EveryCodeShowsAllItsArgumentsInEveryLanguage) {
  for (const char* language : kLanguages) {
    const auto l10n = catalogue(language);
    for (const auto& entry : junkDescriptionCodes()) {
      const QStringList args = sentinels(entry.argumentCount);
      const QString text = junkDescriptionText(*l10n, args, entry.code, kFallback);
      EXPECT_NE(text, kFallback) << language << " " << entry.code.toStdString();
      for (const QString& arg : args) {
        EXPECT_TRUE(text.contains(arg))
            << language << " " << entry.code.toStdString() << ": " << text.toStdString();
      }
    }
  }
}

TEST(JunkDescription, FallsBackToTheEnglishTextWhenItCannotMap) {
  const auto de = catalogue("de");
  const QStringList one{QStringLiteral("MyApp")};
  const QStringList two{QStringLiteral("MyApp"), QStringLiteral("1.2")};
  struct Case {
    const char* name;
    std::optional<QString> code;
    QStringList args;
  };
  const Case cases[] = {
      {"no code", std::nullopt, one},
      {"empty code", QString(), one},
      {"unknown code", QStringLiteral("quantumCache"), one},
      {"code differs only in case", QStringLiteral("SystemCache"), one},
      {"xcodeArchive with one argument", QStringLiteral("xcodeArchive"), one},
      {"xcodeArchiveUnversioned with two", QStringLiteral("xcodeArchiveUnversioned"), two},
      {"argument-less code given one", QStringLiteral("pnpmStore"), one},
      {"one-argument code given none", QStringLiteral("installer"), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(junkDescriptionText(*de, c.args, c.code, kFallback), kFallback) << c.name;
}

TEST(JunkDescription, RendersTheKeyOfTheCodeWithItsArguments) {
  const auto en = catalogue("en");
  const auto de = catalogue("de");
  const auto fr = catalogue("fr");
  const QString safari = QStringLiteral("Safari");
  EXPECT_EQ(junkDescriptionText(*de, {safari}, QStringLiteral("browserCache"), kFallback),
            u"Safari-Cache");
  EXPECT_EQ(junkDescriptionText(*fr, {safari}, QStringLiteral("browserCache"), kFallback),
            u"Cache de Safari");
  EXPECT_EQ(junkDescriptionText(*en, {QStringLiteral("MyApp"), QStringLiteral("16.2")},
                                QStringLiteral("xcodeArchive"), kFallback),
            u"Xcode archive: MyApp 16.2");
  EXPECT_EQ(junkDescriptionText(*en, {QString()}, QStringLiteral("installer"), kFallback),
            u"Installer: ");
  EXPECT_EQ(junkDescriptionText(*de, {}, QStringLiteral("pnpmStore"), kFallback), u"pnpm-Speicher");
  EXPECT_EQ(
      junkDescriptionText(*en, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                          QStringLiteral("simulatorRuntime"), kFallback),
      u"Simulator runtime: a (b), used by c");
}

// A folder's name is shown as the core escaped it (a byte that is not UTF-8, a backslash), and
// a line break or a tab in it as an escape too, so each label stays on its one line.
TEST(JunkDescription, ALabelKeepsItsNameOnOneLine) {
  const auto en = catalogue("en");
  struct Case {
    QString name;
    QString shown;
  } cases[] = {
      {QStringLiteral("caf\\xe9app"), QStringLiteral("Cache: caf\\xe9app")},
      {QStringLiteral("back\\\\slash"), QStringLiteral("Cache: back\\\\slash")},
      {QStringLiteral("new\nline"), QStringLiteral("Cache: new\\nline")},
      {QStringLiteral("tab\there"), QStringLiteral("Cache: tab\\there")},
  };
  for (const Case& c : cases) {
    JunkFile file;
    file.description = QStringLiteral("Cache: ") + c.name;
    file.descriptionCode = QStringLiteral("cache");
    file.descriptionArgs = {c.name};
    EXPECT_EQ(file.descriptionText(*en), c.shown) << c.name.toStdString();
    JunkNote note{file.description, std::nullopt, {}};
    EXPECT_EQ(note.descriptionText(*en), c.shown) << c.name.toStdString();
  }
}

TEST(JunkDescription, ClaudeSessionsChoosesItsClauseByTheDaysText) {
  const auto en = catalogue("en");
  const auto nl = catalogue("nl");
  const QString code = QStringLiteral("claudeSessions");
  const QString where = QStringLiteral("~/.claude");
  EXPECT_EQ(junkDescriptionText(*en, {where, QStringLiteral("1")}, code, kFallback),
            u"Claude Code sessions: ~/.claude (Claude Code removes them after 1 day)");
  EXPECT_EQ(junkDescriptionText(*en, {where, QStringLiteral("7")}, code, kFallback),
            u"Claude Code sessions: ~/.claude (Claude Code removes them after 7 days)");
  EXPECT_EQ(junkDescriptionText(*en, {where, QStringLiteral("01")}, code, kFallback),
            u"Claude Code sessions: ~/.claude (Claude Code removes them after 01 days)");
  EXPECT_EQ(junkDescriptionText(*nl, {where, QStringLiteral("1")}, code, kFallback),
            u"Claude Code-sessies: ~/.claude (Claude Code verwijdert ze na 1 dag)");
}

}  // namespace
}  // namespace zt::app::cleaner
