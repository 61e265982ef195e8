#include "helpers/orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zt::helpers::is_less_dotted_numbers;
using zt::helpers::is_less_ignoring_case;

TEST(DottedNumbers, OrderAddressesNumerically) {
  EXPECT_TRUE(is_less_dotted_numbers("192.168.1.2", "192.168.1.10"));
  EXPECT_FALSE(is_less_dotted_numbers("192.168.1.10", "192.168.1.2"));
  EXPECT_TRUE(is_less_dotted_numbers("10.0.0.1", "10.0.0.1.5"));
  EXPECT_FALSE(is_less_dotted_numbers("10.0.0.1", "10.0.0.1"));
  EXPECT_TRUE(is_less_dotted_numbers("no numbers", "0"));
  EXPECT_FALSE(is_less_dotted_numbers("0", "text"));
}

TEST(DottedNumbers, SkipPartsThatAreNotUnsigned32BitNumbers) {
  // "x", "", "-1" and "4294967296" are dropped, "+7" counts as 7.
  EXPECT_FALSE(is_less_dotted_numbers("1.x.2", "1.2"));
  EXPECT_FALSE(is_less_dotted_numbers("1.2", "1..2"));
  EXPECT_FALSE(is_less_dotted_numbers("1.-1.2", "1.2"));
  EXPECT_FALSE(is_less_dotted_numbers("1.4294967296", "1"));
  EXPECT_TRUE(is_less_dotted_numbers("1.4294967296.5", "1.6"));
  EXPECT_TRUE(is_less_dotted_numbers("1.6", "1.4294967295"));
  EXPECT_FALSE(is_less_dotted_numbers("+7", "7"));
  EXPECT_FALSE(is_less_dotted_numbers("7", "+7"));

  std::vector<std::string> addresses{"10.0.0.20", "10.0.0.3", "9.255.0.1", "10.0.0.3.1"};
  std::sort(addresses.begin(), addresses.end(),
            [](const auto& a, const auto& b) { return is_less_dotted_numbers(a, b); });
  EXPECT_EQ(addresses,
            (std::vector<std::string>{"9.255.0.1", "10.0.0.3", "10.0.0.3.1", "10.0.0.20"}));
}

TEST(IgnoringCase, TreatsCaseVariantsAsEqualAndPrefixesFirst) {
  EXPECT_FALSE(is_less_ignoring_case("Safari", "safari"));
  EXPECT_FALSE(is_less_ignoring_case("safari", "Safari"));
  EXPECT_TRUE(is_less_ignoring_case("Notes", "notes 2"));
  EXPECT_TRUE(is_less_ignoring_case("apple", "Banana"));
  EXPECT_FALSE(is_less_ignoring_case("Zebra", "apple"));
}

TEST(IgnoringCase, LowerCasesBeyondAscii) {
  EXPECT_FALSE(
      is_less_ignoring_case("\xC3\x89"
                            "cole",
                            "\xC3\xA9"
                            "cole"));  // É / é
  EXPECT_FALSE(
      is_less_ignoring_case("\xC3\xA9"
                            "cole",
                            "\xC3\x89"
                            "cole"));
  EXPECT_FALSE(is_less_ignoring_case("\xCE\xA3\xCE\x99", "\xCF\x83\xCE\xB9"));  // ΣΙ / σι
  // Lower-cased "é" (0xC3 0xA9) sorts after "z" byte-wise.
  EXPECT_TRUE(is_less_ignoring_case("Zoo",
                                    "\xC3\x89"
                                    "t\xC3\xA9"));
}

}  // namespace
