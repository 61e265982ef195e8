// Edge cases of the wire encoding on the core's side.

#include "bridge/wire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "loaded_core.h"
#include "zt_bridge/core_records.h"

using namespace zt::bridge;
using zt::testing::Bytes;
using zt::testing::concat;
using zt::testing::textBytes;

namespace {

Bytes encoded(const auto& value) {
  WireWriter out;
  encode(out, value);
  return Bytes(out.data(), out.data() + out.size());
}

template <class T>
T decoded(const Bytes& bytes) {
  WireReader in(bytes.data(), bytes.size(), bytes.size());
  T value{};
  decode(in, value);
  in.expect_end();
  return value;
}

}  // namespace

TEST(Wire, TextCountsOfZeroOrLessAreEmptyAndConsumeOnlyTheCount) {
  const Bytes minusFive{0xFB, 0xFF, 0xFF, 0xFF};
  WireReader in(minusFive.data(), minusFive.size(), minusFive.size());
  EXPECT_EQ(in.read_text(), "");
  EXPECT_EQ(in.position(), 4u);
  EXPECT_EQ(decoded<std::string>(Bytes{0, 0, 0, 0}), "");
}

TEST(Wire, NegativeListCountIsAnEmptyList) {
  EXPECT_TRUE(decoded<std::vector<std::string>>(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).empty());
}

TEST(Wire, AnyNonZeroByteIsTrueAndPresent) {
  EXPECT_TRUE(decoded<bool>(Bytes{2}));
  EXPECT_EQ(decoded<std::optional<std::uint32_t>>(Bytes{2, 5, 0, 0, 0}), 5u);
}

TEST(Wire, AbsentOptionalTextDiffersFromEmptyText) {
  EXPECT_EQ(encoded(std::optional<std::string>()), Bytes{0});
  EXPECT_EQ(encoded(std::optional<std::string>("")), (Bytes{1, 0, 0, 0, 0}));
}

TEST(Wire, LargestU64SurvivesTheRoundTrip) {
  const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(encoded(largest), Bytes(8, 255));
  EXPECT_EQ(decoded<std::uint64_t>(Bytes(8, 255)), largest);
}

TEST(Wire, InvalidUtf8IsADecodingFailure) {
  for (const Bytes& text :
       {Bytes{0xC3}, Bytes{0xED, 0xA0, 0x80}, Bytes{0xC0, 0x80}, Bytes{0xF4, 0x90, 0x80, 0x80}}) {
    const Bytes bytes = concat({Bytes{static_cast<std::uint8_t>(text.size()), 0, 0, 0}, text});
    EXPECT_THROW(decoded<std::string>(bytes), WireError);
  }
  EXPECT_EQ(decoded<std::string>(textBytes("grüße €")), "grüße €");
}

TEST(Wire, ReadsStopAtTheCapacityNotTheDataLength) {
  const Bytes bytes{1, 0, 0, 0, 0, 0, 0, 0};
  WireReader in(bytes.data(), bytes.size(), 4);
  EXPECT_EQ(in.read_u64(), 1u);
  EXPECT_THROW(in.expect_end(), WireError);
  EXPECT_THROW(in.read_u8(), WireError);
}

TEST(Wire, SinkPortTexts) {
  const auto port = [](const std::string& text) {
    const Bytes bytes = textBytes(text);
    WireReader in(bytes.data(), bytes.size(), bytes.size());
    return in.read_sink_port();
  };
  EXPECT_EQ(port("+42"), 42);
  EXPECT_EQ(port("-7"), -7);
  EXPECT_EQ(port("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  for (const std::string bad : {"", "12a", "+", "-", "+-1", " 1", "9223372036854775808"}) {
    EXPECT_THROW(port(bad), WireError) << bad;
  }
}

TEST(Wire, RecordsFollowTheirFieldOrder) {
  const PlatformInfo info{"linux", "x86_64", "1.1.0"};
  EXPECT_EQ(encoded(info), concat({textBytes("linux"), textBytes("x86_64"), textBytes("1.1.0")}));
  const ToolCommandData command{"docker", "image rm", {}, std::nullopt, 0};
  EXPECT_EQ(decoded<ToolCommandData>(encoded(command)), command);
}

TEST(Wire, ADiskTreeFortyLevelsDeepRoundTrips) {
  DiskNodeData root{"leaf", "/leaf", 1, false, 8, {}, 1};
  for (int depth = 0; depth < 40; ++depth) {
    root = DiskNodeData{"d", "/d", root.size, true, 8, {root}, root.fileCount};
  }
  EXPECT_EQ(decoded<DiskNodeData>(encoded(root)), root);
}

TEST(Wire, ARecordCutShortFailsWhole) {
  Bytes bytes = encoded(FileIntegrityEntry{"/a", "ff", 1, 2});
  bytes.pop_back();
  EXPECT_THROW(decoded<FileIntegrityEntry>(bytes), WireError);
}
