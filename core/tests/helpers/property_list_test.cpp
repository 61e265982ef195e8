#include "helpers/property_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

namespace {

using zt::helpers::PlistValue;

const std::string kFixtures = ZT_FIXTURES_DIR "/plist/";

void expect_sample(const PlistValue& root) {
  ASSERT_NE(root.dict(), nullptr);
  EXPECT_EQ(root.string_at("CFBundleIdentifier"), "com.example.Sample");
  EXPECT_EQ(root.string_at("CFBundleShortVersionString"), "2.4.1");
  EXPECT_EQ(root.find("Count")->integer(), 42);
  EXPECT_EQ(root.find("Offset")->integer(), -7);
  EXPECT_EQ(root.find("Ratio")->real(), 0.5);
  EXPECT_EQ(root.find("Enabled")->boolean(), true);
  ASSERT_TRUE(root.find("Created")->date().has_value());
  EXPECT_DOUBLE_EQ(root.find("Created")->date()->secondsSinceEpoch, 1704164645.0);
  EXPECT_EQ(*root.find("Blob")->data(), (zt::helpers::PlistData{0x00, 0x01, 0xFF}));
  const auto* names = root.find("Names")->array();
  ASSERT_NE(names, nullptr);
  ASSERT_EQ(names->size(), 2u);
  EXPECT_EQ(*(*names)[1].string(), "B\xC3\xA9ta");
  EXPECT_EQ(root.find("Nested")->string_at("Key"), "Value");
  EXPECT_EQ(root.find("Missing"), nullptr);
  EXPECT_EQ(root.string_at("Count"), std::nullopt);
}

TEST(PropertyList, ReadsTheBinaryAndTheXmlForm) {
  for (const char* name : {"sample.binary.plist", "sample.xml.plist"}) {
    const auto result = zt::helpers::read_property_list_file(kFixtures + name);
    ASSERT_TRUE(result.ok()) << name << ": " << result.error().message;
    expect_sample(result.value());
  }
}

TEST(PropertyList, ParsesEntitlementsTextInMemory) {
  const std::string entitlements = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>com.apple.security.app-sandbox</key><true/>
  <key>com.apple.security.network.client</key><false/>
</dict></plist>)";
  const auto result = zt::helpers::parse_property_list(entitlements);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->find("com.apple.security.app-sandbox")->boolean(), true);
  EXPECT_EQ(result->find("com.apple.security.network.client")->boolean(), false);
}

// A text holding a zero byte, as any file may: read up to it, where the library's copying call
// stopped the process.
TEST(PropertyList, ReadsAnXmlTextHoldingAZeroByteUpToIt) {
  const std::string label("com.e\0xample", 12);
  const auto result = zt::helpers::parse_property_list(
      "<plist version=\"1.0\"><dict><key>Label</key><string>" + label + "</string></dict></plist>");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->string_at("Label"), "com.e");
}

// In the binary form the library would stop the process copying such a key: the list is
// refused instead.
TEST(PropertyList, RefusesABinaryListWithAZeroByteInAText) {
  std::ifstream file(kFixtures + "sample.binary.plist", std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto key = content.find("Blob");
  ASSERT_NE(key, std::string::npos);
  content[key + 2] = '\0';
  EXPECT_FALSE(zt::helpers::parse_property_list(content).ok());
}

TEST(PropertyList, FailsOnMissingFilesAndContentThatIsNoPropertyList) {
  EXPECT_FALSE(zt::helpers::read_property_list_file(kFixtures + "missing.plist").ok());
  zt::testing::TempDir tmp;
  EXPECT_FALSE(zt::helpers::read_property_list_file(tmp.write("junk.plist", "not a plist")).ok());
  EXPECT_FALSE(zt::helpers::read_property_list_file(tmp.write("empty.plist", "")).ok());
  EXPECT_FALSE(zt::helpers::parse_property_list("bplist00\x01\x02").ok());
  EXPECT_FALSE(zt::helpers::parse_property_list("<plist><dict><key>a</key>").ok());
}

}  // namespace
