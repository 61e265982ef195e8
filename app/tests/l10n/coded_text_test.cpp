#include <gtest/gtest.h>

#include "l10n/coded_text_mapping.h"

namespace zt::l10n {
namespace {

const QHash<QString, int> kCounts{{QStringLiteral("twoArgs"), 2}, {QStringLiteral("noKey"), 0}};

std::optional<QString> keyFor(const QString& code, const QStringList& args) {
  if (code == u"twoArgs") return QStringLiteral("<%1|%2>").arg(args.value(0), args.value(1));
  return std::nullopt;
}

TEST(CodedText, RendersTheKeyOnlyWhenCodeAndArgumentCountAgree) {
  const QString english = QStringLiteral("English");
  const QStringList two{QStringLiteral("a"), QStringLiteral("b")};
  EXPECT_EQ(renderCodedText(english, QStringLiteral("twoArgs"), two, kCounts, keyFor),
            QStringLiteral("<a|b>"));
  EXPECT_EQ(renderCodedText(english, std::nullopt, two, kCounts, keyFor), english);
  EXPECT_EQ(renderCodedText(english, QString(), two, kCounts, keyFor), english);
  EXPECT_EQ(renderCodedText(english, QStringLiteral("unknown"), two, kCounts, keyFor), english);
  EXPECT_EQ(
      renderCodedText(english, QStringLiteral("twoArgs"), {QStringLiteral("a")}, kCounts, keyFor),
      english);
  EXPECT_EQ(renderCodedText(english, QStringLiteral("twoArgs"),
                            two + QStringList{QStringLiteral("c")}, kCounts, keyFor),
            english);
  EXPECT_EQ(renderCodedText(english, QStringLiteral("noKey"), {}, kCounts, keyFor), english);
}

}  // namespace
}  // namespace zt::l10n
