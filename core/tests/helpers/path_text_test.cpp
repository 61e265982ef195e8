#include "helpers/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zt::helpers::lossy_utf8;

TEST(LossyUtf8, KeepsValidTextAndReplacesEachInvalidSequence) {
  const std::string r = "\xEF\xBF\xBD";
  const std::pair<std::string, std::string> cases[] = {
      {"/Users/a/Caf\xC3\xA9", "/Users/a/Caf\xC3\xA9"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"a\xFF"
       "b",
       "a" + r + "b"},
      {"\xC3", r},
      {"\xC3(", r + "("},
      {"\xE2\x82", r},  // truncated three-byte sequence: one replacement
      {"\xE2\x82(", r + "("},
      {"\xED\xA0\x80", r + r + r},          // surrogate: each byte replaced
      {"\xC0\xAF", r + r},                  // overlong
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\x80\x80", r + r},
      {"", ""},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(lossy_utf8(input), expected);
  }
}

TEST(EscapedPathText, WritesEachByteOfAnInvalidSequenceAsAnEscape) {
  const std::pair<std::string, std::string> cases[] = {
      {"/Users/a/Caf\xC3\xA9", "/Users/a/Caf\xC3\xA9"},
      {"/d/a\xFF.sh", "/d/a\\xff.sh"},
      {"\xE2\x82(", "\\xe2\\x82("},         // one truncated sequence, two bytes
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},  // surrogate
      {"a\\xff", "a\\xff"},                 // a valid name is never changed
      {"", ""},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(zt::helpers::escaped_path_text(input), expected);
  }
}

TEST(PathText, ConvertsPathsAndSizedPathsInOrder) {
  EXPECT_EQ(zt::helpers::path_text("/tmp/bad\xFF"), "/tmp/bad\xEF\xBF\xBD");
  EXPECT_EQ(zt::helpers::path_texts({"/a", "/b\xFE"}),
            (std::vector<std::string>{"/a", "/b\xEF\xBF\xBD"}));
  const auto sized = zt::helpers::sized_path_texts({{"/x", 3}, {"/y", 0}});
  ASSERT_EQ(sized.size(), 2u);
  EXPECT_EQ(sized[0], (std::pair<std::string, std::uint64_t>{"/x", 3}));
  EXPECT_EQ(sized[1], (std::pair<std::string, std::uint64_t>{"/y", 0}));
}

}  // namespace
