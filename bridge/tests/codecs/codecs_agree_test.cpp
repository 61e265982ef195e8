// The client codec reads what the core codec writes, and the other way round for the two
// records that the client sends.

#include <gtest/gtest.h>

#include <limits>

#include "zt_bridge/client_records.h"
#include "zt_bridge/core_records.h"

namespace core = zt::bridge;
namespace client = zt::bridge::client;

namespace {

template <class T>
QByteArray coreBytes(const T& value) {
  core::WireWriter out;
  encode(out, value);
  return QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<qsizetype>(out.size()));
}

template <class T>
T clientRead(const QByteArray& bytes) {
  client::WireReader in(bytes);
  T value = client::read<T>(in);
  EXPECT_TRUE(in.atEnd());
  return value;
}

template <class T>
T coreRead(const client::WireWriter& out) {
  core::WireReader in(out.data(), static_cast<std::size_t>(out.size()),
                      static_cast<std::size_t>(out.size()));
  T value{};
  decode(in, value);
  in.expect_end();
  return value;
}

}  // namespace

TEST(CodecsAgree, BatteryWithAndWithoutOptionalFields) {
  const core::BatteryInfoData full{81.5f,    true, false, 93.25f, 412,
                                   "Normal", 95u,  31.5f, 4300,   4600};
  const auto battery = clientRead<client::BatteryInfoData>(coreBytes(full));
  EXPECT_DOUBLE_EQ(battery.percent(), 81.5);
  EXPECT_TRUE(battery.charging());
  EXPECT_EQ(battery.externalPower(), false);
  EXPECT_EQ(battery.cycleCount(), 412u);
  EXPECT_EQ(battery.condition(), QStringLiteral("Normal"));
  EXPECT_EQ(battery.minutesRemaining(), 95u);
  EXPECT_EQ(battery.temperature(), 31.5);
  EXPECT_EQ(battery.designCapacity(), 4600u);

  core::BatteryInfoData bare = full;
  bare.externalPower.reset();
  bare.minutesRemaining.reset();
  bare.temperature.reset();
  const auto noOptionals = clientRead<client::BatteryInfoData>(coreBytes(bare));
  EXPECT_FALSE(noOptionals.externalPower().has_value());
  EXPECT_FALSE(noOptionals.minutesRemaining().has_value());
  EXPECT_FALSE(noOptionals.temperature().has_value());
}

TEST(CodecsAgree, MetricsWithTheFixedWidthFloatList) {
  const core::DetailedMetricsData metrics{
      {12.5f, {1.0f, 2.5f}},
      {8, 4, 4, 0, 0},
      {1, 2, 3, std::numeric_limits<std::uint64_t>::max(), "eth0"}};
  const auto read = clientRead<client::DetailedMetricsData>(coreBytes(metrics));
  EXPECT_EQ(read.cpu().perCore(), (QList<double>{1.0, 2.5}));
  EXPECT_EQ(read.network().receivedTotal(), std::numeric_limits<quint64>::max());
  EXPECT_EQ(read.network().interfaceName(), QStringLiteral("eth0"));
}

TEST(CodecsAgree, ADiskTreeFortyLevelsDeep) {
  core::DiskNodeData node{"leaf", "/leaf", 1, false, 3, {}, 1};
  for (int depth = 0; depth < 40; ++depth) {
    node = core::DiskNodeData{"d", "/d", node.size, true, 8, {node}, node.fileCount};
  }
  auto read = clientRead<client::DiskNodeData>(coreBytes(node));
  int depth = 0;
  while (!read.children().isEmpty()) {
    client::DiskNodeData child = read.children().first();
    read = child;
    ++depth;
  }
  EXPECT_EQ(depth, 40);
  EXPECT_EQ(read.path(), QStringLiteral("/leaf"));
  EXPECT_EQ(read.fileClass(), 3);
}

TEST(CodecsAgree, ToolCommandGoesBackExactlyAsItArrived) {
  const core::ToolCommandData sent{"docker", "image rm", {}, std::nullopt, 1234};
  const auto received = clientRead<client::ToolCommandData>(coreBytes(sent));
  client::WireWriter out;
  encode(out, received);
  EXPECT_EQ(coreRead<core::ToolCommandData>(out), sent);
}

TEST(CodecsAgree, IntegrityBaselineAsAnArgument) {
  const QList<client::FileIntegrityEntry> baseline{{"/etc/hosts", "ab12", 10, 20},
                                                   {"/é", "", 0, 0}};
  client::WireWriter out;
  encode(out, baseline);
  const auto decoded = coreRead<std::vector<core::FileIntegrityEntry>>(out);
  EXPECT_EQ(decoded, (std::vector<core::FileIntegrityEntry>{{"/etc/hosts", "ab12", 10, 20},
                                                            {"/é", "", 0, 0}}));
}

// A path crosses as the escape of its bytes and comes back as exactly those bytes: a name
// that is not UTF-8, its lossy twin and its escape spelt with a backslash stay three names,
// with three texts. A text that is no escape fails the call rather than name a guess.
TEST(CodecsAgree, PathsCrossAsTheirBytesBothWays) {
  const std::vector<std::string> names{"/d/a\xFF.log", "/d/a\xEF\xBF\xBD.log", "/d/a\\xff.log",
                                       "/d/two\nlines", "/d/\\"};
  const QStringList texts{"/d/a\\xff.log", QString::fromUtf8("/d/a\uFFFD.log"), "/d/a\\\\xff.log",
                          "/d/two\nlines", "/d/\\\\"};
  core::ToolCommandData sent{"go", "clean -modcache", {}, std::nullopt, 1};
  for (qsizetype i = 0; i < texts.size(); ++i) {
    sent.measuredPath = names[std::size_t(i)];
    const auto received = clientRead<client::ToolCommandData>(coreBytes(sent));
    EXPECT_EQ(received.measuredPath(), texts[i]);
    client::WireWriter out;
    encode(out, received);
    EXPECT_EQ(coreRead<core::ToolCommandData>(out), sent) << texts[i].toStdString();
  }
  for (const QString& text :
       {QStringLiteral("/d/a\\b"), QStringLiteral("/d/a\\x41"), QStringLiteral("/d/a\\xFF")}) {
    const QList<client::FileIntegrityEntry> baseline{{text, "", 0, 0}};
    client::WireWriter out;
    encode(out, baseline);
    core::WireReader in(out.data(), static_cast<std::size_t>(out.size()),
                        static_cast<std::size_t>(out.size()));
    std::vector<core::FileIntegrityEntry> decoded;
    EXPECT_THROW(decode(in, decoded), core::WireError) << text.toStdString();
  }
}

TEST(ClientWire, RepliesThatDoNotHoldTheirValueFail) {
  const QByteArray invalidUtf8("\x02\x00\x00\x00\xC3\x28", 6);
  client::WireReader badText(invalidUtf8);
  EXPECT_THROW(badText.readText(), client::WireFormatError);
  // A text counted as 5 bytes that holds 2, written as bytes: in a string literal the escape
  // "\x00ab" would be the one byte 0xab.
  const char shortText[] = {0x05, 0x00, 0x00, 0x00, 'a', 'b'};
  const QByteArray shortRecordBytes(shortText, sizeof shortText);
  client::WireReader shortRecord(shortRecordBytes);
  EXPECT_THROW(client::read<client::PlatformInfo>(shortRecord), client::WireFormatError);
  const QByteArray two("\x02", 1);
  client::WireReader twoReader(two);
  EXPECT_TRUE(client::read<bool>(twoReader));
}

TEST(ClientWire, WriterGrowsThroughItsAllocator) {
  client::WireWriter out;
  for (int i = 0; i < 100; ++i) out.putU64(std::numeric_limits<quint64>::max());
  EXPECT_EQ(out.size(), 800);
  EXPECT_GE(out.capacity(), 800);
  EXPECT_EQ(out.toByteArray(), QByteArray(800, '\xFF'));
}
