#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "coded_text/coded_text.h"

namespace {

using zt::coded_text::CodedText;
using zt::coded_text::english_text;
using zt::coded_text::render_coded_text;

struct RenderCase {
  const char* name;
  std::string templateText;
  std::vector<std::string> args;
  std::string expected;
};

class Render : public testing::TestWithParam<RenderCase> {};

TEST_P(Render, FillsOnlyOneDigitPlaceholdersWithAnArgument) {
  const auto& c = GetParam();
  EXPECT_EQ(render_coded_text(c.templateText, c.args), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Render,
    testing::Values(RenderCase{"ZeroAndOne", "{0} ({1})", {"Slack", "12 MB"}, "Slack (12 MB)"},
                    RenderCase{"RepeatedIndex", "{0}-{0}", {"a"}, "a-a"},
                    RenderCase{"UnusedArgument", "only {1}", {"a", "b"}, "only b"},
                    RenderCase{"IndexBeyondArguments", "x {1} y", {"a"}, "x {1} y"},
                    RenderCase{"NoArguments", "System cache: {0}", {}, "System cache: {0}"},
                    RenderCase{"TwoDigitIndexIsLiteral", "{10}", {"a", "b"}, "{10}"},
                    RenderCase{"BraceAtEnd", "end {", {"a"}, "end {"},
                    RenderCase{"BraceAndDigitAtEnd", "end {0", {"a"}, "end {0"},
                    RenderCase{"BraceBeforeNonDigit", "{x} {0}", {"a"}, "{x} a"},
                    RenderCase{"BraceBeforeMultiByte", "{\xC3\xA9} {0}", {"a"}, "{\xC3\xA9} a"},
                    RenderCase{"DoubledBraces", "{{0}}", {"a"}, "{a}"},
                    RenderCase{"LoneClosingBrace", "} {0} }", {"a"}, "} a }"},
                    RenderCase{"ArgumentBracesNotExpanded", "{0} {1}", {"{1}", "b"}, "{1} b"},
                    RenderCase{"HighestIndex",
                               "{9}",
                               {"0", "1", "2", "3", "4", "5", "6", "7", "8", "nine"},
                               "nine"},
                    RenderCase{"EmptyTemplate", "", {"a"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnglishText, RendersTheLabelTemplateOfTheCode) {
  EXPECT_EQ(english_text(CodedText{"appCache", {"Slack", "com.tinyspeck"}}),
            "Slack (com.tinyspeck)");
  EXPECT_EQ(english_text(CodedText{"xcodeDerivedData", {"ignored", "too"}}), "Xcode derived data");
  EXPECT_EQ(english_text(CodedText{"systemCache", {}}), "System cache: {0}");
  EXPECT_EQ(english_text(CodedText{"simulatorRuntime", {"iOS 17", "21A328", "3"}}),
            "Simulator runtime: iOS 17 (21A328), used by 3");
}

TEST(EnglishText, UnknownCodeGivesTheCodeAndArgumentsJoined) {
  EXPECT_EQ(english_text(CodedText{"noSuchCode", {"a", "b"}}), "noSuchCode: a: b");
  EXPECT_EQ(english_text(CodedText{"noSuchCode", {}}), "noSuchCode");
  // Codes are compared exactly, so a prefix or a case change of a known code is unknown.
  EXPECT_EQ(english_text(CodedText{"appcache", {"x"}}), "appcache: x");
  EXPECT_EQ(english_text(CodedText{"cach", {"x"}}), "cach: x");
}

TEST(EnglishText, UsesAnotherTableWhenGiven) {
  const zt::coded_text::CodedTemplate table[] = {{"fileVault", "FileVault is {0}"}};
  EXPECT_EQ(english_text(CodedText{"fileVault", {"on"}}, table), "FileVault is on");
  EXPECT_EQ(english_text(CodedText{"appCache", {"a", "b"}}, table), "appCache: a: b");
}

// The user interface relies on every label code being emitted with as many arguments as its
// template has distinct placeholders, and on each placeholder appearing at most once.
TEST(LabelTemplates, HaveUniqueCodesAndAtMostThreePlaceholdersEachOnce) {
  const auto table = zt::coded_text::label_templates();
  ASSERT_EQ(table.size(), 96u);
  std::set<std::string_view> codes;
  for (const auto& row : table) {
    EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    int placeholders = 0;
    for (char d = '0'; d <= '9'; ++d) {
      const std::string placeholder{'{', d, '}'};
      const auto first = row.text.find(placeholder);
      if (first == std::string_view::npos) continue;
      ++placeholders;
      EXPECT_EQ(row.text.find(placeholder, first + 1), std::string_view::npos) << row.code;
      EXPECT_EQ(d - '0', placeholders - 1) << row.code << " skips an index";
    }
    EXPECT_LE(placeholders, 3) << row.code;
  }
  EXPECT_EQ(table.front().code, "systemCache");
  EXPECT_EQ(table.back().code, "simulatorCaches");
}

TEST(CategoryKeys, FollowTheEngineTags) {
  EXPECT_EQ(zt::coded_text::category_key(0), "systemCache");
  EXPECT_EQ(zt::coded_text::category_key(1), "userCache");
  EXPECT_EQ(zt::coded_text::category_key(5), "downloads");
  EXPECT_EQ(zt::coded_text::category_key(13), "creativeApps");
  EXPECT_EQ(zt::coded_text::category_key(14), "");
}

}  // namespace
