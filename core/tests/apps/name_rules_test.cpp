#include "apps/name_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace zt::apps;

TEST(NameRules, NormalizeKeepsLowerCasedLettersAndDigitsOfAnyScript) {
  EXPECT_EQ(normalize_name("Foo Bar-2.app"), "foobar2app");
  EXPECT_EQ(normalize_name("Ärger Ünd Ölé"), "ärgeründölé");
  EXPECT_EQ(normalize_name("--- ..."), "");
}

TEST(NameRules, SignificantWordsDropShortNumericGenericAndVendorWords) {
  EXPECT_EQ(significant_words("Acme Photo Editor 2024"),
            (std::vector<std::string>{"acme", "photo"}));
  EXPECT_EQ(significant_words("Google Chrome Helper"), (std::vector<std::string>{"chrome"}));
  EXPECT_EQ(significant_words("Foo Bar Baz"), std::vector<std::string>{});
  EXPECT_EQ(significant_words("Photo photo"), (std::vector<std::string>{"photo", "photo"}));
}

TEST(NameRules, WordBoundaries) {
  EXPECT_TRUE(starts_with_word("acme", "acme"));
  EXPECT_TRUE(starts_with_word("acme-cache", "acme"));
  EXPECT_FALSE(starts_with_word("acmesoft", "acme"));
  EXPECT_FALSE(starts_with_word("acmé", "acm"));

  EXPECT_TRUE(contains_word("group.com.acme.photo", "com.acme.photo"));
  EXPECT_TRUE(contains_word("the photo log", "photo"));
  EXPECT_FALSE(contains_word("photographer", "photo"));
  EXPECT_FALSE(contains_word("telephoto", "photo"));
  EXPECT_TRUE(contains_word("telephoto photo", "photo"));
  EXPECT_FALSE(contains_word("anything", ""));
}

TEST(NameRules, StemsDropOnlyTheirOwnSuffixesOnLongEnoughNames) {
  EXPECT_EQ(name_stem("com.acme.photo.plist"), "com.acme.photo");
  EXPECT_EQ(name_stem(".plist"), ".plist");
  EXPECT_EQ(name_stem("x.plist"), "x");
  EXPECT_EQ(name_stem("com.acme.savedState"), "com.acme");
  EXPECT_EQ(name_stem("a.savedState"), "a");
  EXPECT_EQ(name_stem(".savedState"), ".savedState");
  EXPECT_EQ(name_stem("thing.PLIST"), "thing.PLIST");
}

TEST(NameRules, TrimAndCapitalizeUseUnicodeRules) {
  EXPECT_EQ(trim("\u00a0 Acme\t\n"), "Acme");
  EXPECT_EQ(lower_trimmed("  GROUP Containers "), "group containers");
  EXPECT_EQ(capitalize_first("keystone"), "Keystone");
  EXPECT_EQ(capitalize_first("ßtrasse"), "SStrasse");
  EXPECT_EQ(capitalize_first(""), "");
}

TEST(NameRules, ReservedFolderNames) {
  EXPECT_TRUE(is_reserved_folder_name("google"));
  EXPECT_TRUE(is_reserved_folder_name("application support"));
  EXPECT_FALSE(is_reserved_folder_name("Google"));
  EXPECT_FALSE(is_reserved_folder_name("acme"));
}

}  // namespace
