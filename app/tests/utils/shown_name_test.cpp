#include "shared/utils/shown_name.h"

#include <gtest/gtest.h>

#include <QSet>

#include "features/apps/models/app_labels.h"
#include "services/shown_name.h"
#include "support/hostile_names.h"

namespace zt::app {
namespace {

const QChar kIsolate(0x2068), kPopIsolate(0x2069);

TEST(ShownName, EachHostileNameReadsAsItsBytesOnOneLine) {
  QSet<QString> seen;
  for (const zt::test::HostileName& name : zt::test::hostileNames()) {
    const QString shown = shownName(name.bytes);
    EXPECT_EQ(shown, name.shown) << name.what;
    for (const QChar c : shown) {
      EXPECT_FALSE(kit::hidesWhenShown(c.unicode()) && !c.isSurrogate())
          << name.what << ": U+" << QString::number(c.unicode(), 16).toStdString();
    }
    EXPECT_FALSE(seen.contains(shown)) << name.what << " reads as another name";
    seen.insert(shown);
  }
}

// No escape the display adds is one the bridge writes: a C1 control and the byte of the same
// value, a newline and a name spelling "\n", each read otherwise.
TEST(ShownName, TwinsNeverReadAlike) {
  const QList<QPair<QByteArray, QByteArray>> twins{
      {"a\xc2\x85", "a\x85"},     {"a\n", "a\\n"}, {"a\u202e", "a\\u202e"}, {"a\x1b", "a\\x1b"},
      {"caf\xc3\xa9", "caf\xe9"},
  };
  for (const auto& [one, other] : twins) {
    EXPECT_NE(shownName(one), shownName(other)) << one.toStdString();
  }
}

TEST(ShownName, PathTextsAndPlainTextsMeetInOneForm) {
  EXPECT_EQ(shownName(QStringLiteral("/d/a\\xff\n")), QStringLiteral("/d/a\\xff\\n"));
  EXPECT_EQ(shownPlainName(QStringLiteral("Line1\\Line2\n")), QStringLiteral("Line1\\\\Line2\\n"));
  EXPECT_EQ(shownPlainName(QStringLiteral("Ünïcödé ✓")), QStringLiteral("Ünïcödé ✓"));
}

// Inside a sentence a name is isolated, so a name that begins right to left neither turns the
// sentence around nor, with an override of its own, escapes the isolate.
TEST(ShownName, ANameInASentenceIsIsolated) {
  const QString hebrew = QStringLiteral("עורך טקסט");
  const QString inSentence = nameInSentence(hebrew);
  EXPECT_EQ(inSentence, kIsolate + hebrew + kPopIsolate);
  const QString sentence = inSentence + QStringLiteral(" has been removed");
  EXPECT_FALSE(sentence.isRightToLeft());
  EXPECT_EQ(nameInSentence(QStringLiteral("a\u2069\u202eb")),
            kIsolate + QStringLiteral("a\\u2069\\u202eb") + kPopIsolate);
  EXPECT_EQ(plainNameInSentence(QStringLiteral("x\\y")),
            kIsolate + QStringLiteral("x\\\\y") + kPopIsolate);
}

TEST(ShownName, InitialsTakeWholeCharacters) {
  const QList<QPair<QString, QString>> cases{
      {QStringLiteral("עורך 📝"), QStringLiteral("ע📝")},
      {QStringLiteral("📝 Notes"), QStringLiteral("📝N")},
      {QStringLiteral("👨‍💻"), QStringLiteral("👨‍💻")},
      {QStringLiteral("\u0301cafe"), QStringLiteral("CA")},
      {QStringLiteral("e\u0301clair"), QStringLiteral("E\u0301C")},
      {QStringLiteral("\u202eevil tool"), QStringLiteral("ET")},
      {QStringLiteral("🇩🇪 Flags"), QStringLiteral("🇩🇪F")},
  };
  for (const auto& [name, initials] : cases) {
    EXPECT_EQ(apps::initialsOf(name), initials) << name.toStdString();
  }
}

TEST(ShownName, SpokenTextsHoldNoBreakHints) {
  EXPECT_EQ(kit::withoutBreakHints(QStringLiteral("/\u200bhome/\u200b.Trash\u00ad\u2060")),
            QStringLiteral("/home/.Trash"));
}

}  // namespace
}  // namespace zt::app
