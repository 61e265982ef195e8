#include "helpers/path_text.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge/utf8.h"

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

// The escape that carries a name across the bridge: one text per name, and every text that
// decodes gives back exactly the bytes it was made from.
TEST(PathEscape, WritesIllFormedBytesAndBackslashesAsEscapes) {
  const std::pair<std::string, std::string> cases[] = {
      {"/Users/a/Caf\xC3\xA9", "/Users/a/Caf\xC3\xA9"},
      {"/d/a\xFF.sh", "/d/a\\xff.sh"},
      {"/d/a\\xff.sh", "/d/a\\\\xff.sh"},   // the literal twin reads otherwise
      {"\xE2\x82(", "\\xe2\\x82("},         // one truncated sequence, two bytes
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},  // surrogate
      {"a\\", "a\\\\"},
      {"two\nlines", "two\nlines"},  // a control character is valid text
      {"/d/a\xEF\xBF\xBD.sh", "/d/a\xEF\xBF\xBD.sh"},
      {"", ""},
  };
  for (const auto& [name, text] : cases) {
    EXPECT_EQ(zt::helpers::shown_path(name), text);
    EXPECT_EQ(zt::bridge::from_escaped_utf8(text), name) << text;
  }
}

// Long names are read eight bytes at a time while they are ASCII: what follows such a run,
// wherever it starts, is read as carefully as a short name.
TEST(PathEscape, AfterALongAsciiRunEverySequenceIsStillRead) {
  const struct {
    std::string name;
    bool valid;
    std::string text;
  } cases[] = {
      {"abcdefghijklmnop", true, "abcdefghijklmnop"},
      {"/home/ann/Documents/Caf\xC3\xA9", true, "/home/ann/Documents/Caf\xC3\xA9"},
      {"/home/ann/Documents/a\xFF", false, "/home/ann/Documents/a\\xff"},
      {"12345678\xC3", false, "12345678\\xc3"},
      {"1234567\xE2\x82\xAC"
       "89abcdef",
       true,
       "1234567\xE2\x82\xAC"
       "89abcdef"},
      {"12345678\xED\xA0\x80tail", false, "12345678\\xed\\xa0\\x80tail"},
      {"abcdefgh\\ijklmnop", true, "abcdefgh\\\\ijklmnop"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zt::bridge::is_valid_utf8(c.name), c.valid) << c.text;
    EXPECT_EQ(zt::bridge::escapes_to_itself(c.name), c.text == c.name) << c.text;
    EXPECT_EQ(zt::helpers::shown_path(c.name), c.text);
    EXPECT_EQ(zt::bridge::from_escaped_utf8(c.text), c.name) << c.text;
  }
}

TEST(PathEscape, RefusesEveryTextItDoesNotWrite) {
  for (const std::string text : {
           "a\\b",    // a lone backslash
           "a\\",     // a backslash at the end
           "a\\x4",   // a short escape
           "a\\xFF",  // upper-case digits
           "a\\xzz",
           "a\\x41",       // an escape of a byte that needs none
           "a\\xc3\\xa9",  // the bytes of a well-formed character
           "a\\\\\\",      // an odd run of backslashes
           "a\xFF",        // bytes that are not UTF-8
       }) {
    EXPECT_EQ(zt::bridge::from_escaped_utf8(text), std::nullopt) << text;
  }
}

TEST(PathEscape, EveryByteSequenceComesBackExactly) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  for (std::size_t length : {1u, 2u, 3u, 4u}) {
    for (std::size_t at = 0; at + length <= bytes.size(); ++at) {
      const std::string name = "/x" + bytes.substr(at, length) + "\\" + bytes.substr(255 - at, 1);
      const std::string text = zt::helpers::shown_path(name);
      EXPECT_TRUE(zt::bridge::is_valid_utf8(text));
      EXPECT_EQ(zt::bridge::from_escaped_utf8(text), name);
    }
  }
}

}  // namespace

// A name as a person reads it in a description: one line, no character that hides or turns
// the text around, and none of its escapes one that the bridge writes for a byte.
TEST(ShownName, EscapesWhatHidesOrTurnsTheTextAround) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain.txt", "plain.txt"},
      {"two\nlines\ttab\r", "two\\nlines\\ttab\\r"},
      {"esc\x1b[31m\x7f", "esc\\x1b[31m\\x7f"},
      {"next\xC2\x85line", "next\\u0085line"},  // C1, never "\x85", the byte's escape
      {"next\x85line", "next\\x85line"},        // the byte
      {"photo\xE2\x80\xAEgpj.pdf.exe", "photo\\u202egpj.pdf.exe"},
      {"a\xE2\x81\xA6"
       "b\xE2\x81\xA9",
       "a\\u2066b\\u2069"},
      {"\xE2\x80\x8F\xD8\x9C"
       "x",
       "\\u200f\\u061cx"},
      {"soft\xC2\xAD"
       "hyphen\xEF\xBB\xBF",
       "soft\\u00adhyphen\\ufeff"},
      {"tag\xF3\xA0\x81\x81", "tag\\U000e0041"},
      {"a\\b\xFF", "a\\\\b\\xff"},
      // Joiners stay: an emoji sequence and a Persian word read as they are meant to.
      {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x92\xBB",
       "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x92\xBB"},
      {"\xD9\x85\xE2\x80\x8C\xD9\x87", "\xD9\x85\xE2\x80\x8C\xD9\x87"},
      {"\xD7\xA2\xD7\x95\xD7\xA8\xD7\x9A", "\xD7\xA2\xD7\x95\xD7\xA8\xD7\x9A"},
      {"", ""},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(zt::helpers::shown_name(name), shown) << name;
}
