// Every record that crosses the bridge, written by the core codec with boundary values and
// read by the client codec: the client must consume every byte and write the very same
// bytes back. Then the value rules of the client's records.

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "zt_bridge/client_records.h"
#include "zt_bridge/core_records.h"

namespace core = zt::bridge;
namespace client = zt::bridge::client;

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
constexpr std::int32_t kNegative = std::numeric_limits<std::int32_t>::min();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const std::string kText = "/Users/zoë/✓ files\ttab";
const std::vector<std::string> kTexts{"", kText, "日本"};

template <class T>
QByteArray coreBytes(const T& value) {
  core::WireWriter out;
  encode(out, value);
  return QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<qsizetype>(out.size()));
}

template <class ClientT, class CoreT>
ClientT roundTrip(const CoreT& value) {
  const QByteArray bytes = coreBytes(value);
  client::WireReader in(bytes);
  ClientT decoded = client::read<ClientT>(in);
  EXPECT_TRUE(in.atEnd()) << typeid(ClientT).name();
  client::WireWriter out;
  encode(out, decoded);
  EXPECT_EQ(out.toByteArray().toHex(), bytes.toHex()) << typeid(ClientT).name();
  return decoded;
}

#define ROUND_TRIP(Type, ...) roundTrip<client::Type>(core::Type __VA_ARGS__)

core::ToolCommandData toolCommand() { return {"docker", "image rm", kTexts, "", kMax}; }
core::JunkFileEntry junkEntry() {
  return {kText, kMax, 0, "Cache", "", kTexts, 7, "", kTexts, toolCommand()};
}
core::CleanResultData cleanResult() {
  return {kMax, 0, 4294967295u, kTexts, {}, true, "", kMax, kTexts};
}
core::IdleProjectData idleProject() { return {kText, kTexts, {{kText, kMax}}, kMax, kMax}; }
core::LeftoverFileData leftover() { return {kText, kMax, "cookies", 255, kText}; }

TEST(RecordsRoundTrip, CleanerRecords) {
  const core::ScanResultData scan{
      {{"logs", {junkEntry()}, kMax, {{kText, "c", kTexts, kMax}}}}, kMax, 4294967295u, kMax};
  ROUND_TRIP(ScanResultData, {scan});
  ROUND_TRIP(ScanResultData, {{}, 0, 0, 0});
  ROUND_TRIP(JunkFileEntry, {junkEntry()});
  ROUND_TRIP(JunkFileEntry, {"", 0, 0, "", "", {}, 0, std::nullopt, {}, std::nullopt});
  ROUND_TRIP(ToolCommandData, {toolCommand()});
  ROUND_TRIP(ToolCommandData, {"", "", {}, std::nullopt, 0});
  ROUND_TRIP(ToolCommandResultData, {"cmd", "docker", true, "", kNegative, kMax, kText});
  ROUND_TRIP(ToolCommandResultData, {"", "", false, std::nullopt, std::nullopt, 0, ""});
  ROUND_TRIP(JunkScanProgressData, {kMax, kText, scan, kMax, kMax});
  ROUND_TRIP(JunkScanProgressData, {0, "", std::nullopt, 0, 0});
  ROUND_TRIP(CleanProgressData, {kMax, 4294967295u, kText, cleanResult()});
  ROUND_TRIP(CleanProgressData, {0, 0, "", std::nullopt});
  ROUND_TRIP(CleanResultData, {0, 0, 0, {}, {}, false, std::nullopt, 0, {}});
  ROUND_TRIP(ProjectScanProgressData, {kMax, kText, std::vector{idleProject(), idleProject()}});
  ROUND_TRIP(ProjectScanProgressData, {0, "", std::vector<core::IdleProjectData>{}});
  ROUND_TRIP(ProjectScanProgressData, {0, "", std::nullopt});
  ROUND_TRIP(ProjectOutputData, {kText, kMax});
}

TEST(RecordsRoundTrip, ApplicationRecords) {
  ROUND_TRIP(InstalledAppData, {"X", "com.x", kText, "1.0", kMax, kMax, 200, ""});
  ROUND_TRIP(InstalledAppData, {"", "", "", "", 0, std::nullopt, 0, ""});
  ROUND_TRIP(LeftoverFileData, {leftover()});
  ROUND_TRIP(UninstallResultData, {kMax, 1, 2, kTexts, kTexts, true, kText, kText});
  ROUND_TRIP(UninstallResultData, {0, 0, 0, {}, {}, false, "", ""});
  ROUND_TRIP(StartupItemData, {"id", "Name", kText, 7, true, 4, "a | b", true});
  ROUND_TRIP(OrphanedAppData, {"com.gone", "Gone", {leftover()}, kMax});
  ROUND_TRIP(PrivacyPermissionData, {"kTCCServiceCamera", "Camera", {{"com.x", "X", true}}});
  ROUND_TRIP(PrivacyPermissionData, {"s", "", {}});
}

TEST(RecordsRoundTrip, SecurityAndFileRecords) {
  ROUND_TRIP(
      SecurityAuditData,
      {{{"fv", "FileVault", "d", 5, "Off", "", kTexts, 9, "x-apple.systempreferences:a"}}, 100});
  ROUND_TRIP(AuditCheckData, {"", "", "", 0, "", "", {}, 0, std::nullopt});
  ROUND_TRIP(MalwareScanResultData,
             {4294967295u, {{kText, "Rule", 8, kText}, {"/a\xff\\", "", 0, ""}}, kMax});
  ROUND_TRIP(FileIntegrityEntry, {kText, "ab12", kMax, kMax});
  ROUND_TRIP(IntegrityChangeData, {kText, 3, "", "ff"});
  ROUND_TRIP(IntegrityBaselineData, {{{kText, "ab12", kMax, kMax}}, {0, kMax}, kMax, 7});
  ROUND_TRIP(IntegrityCheckData, {{{kText, 3, "", "ff"}, {"/b", 1, "", ""}}, {0, kMax}, kMax});
  ROUND_TRIP(ChecksumResultData, {"", std::string(40, 'a'), std::string(64, 'b'),
                                  std::string(128, 'c'), kMax, 0, kText});
  ROUND_TRIP(EncryptResultData, {kText, kMax, 0, kMax});
  ROUND_TRIP(DecryptResultData, {kText, 0, kMax, 1});
  ROUND_TRIP(EncryptorFailureData, {"internal", kTexts, kText});
  ROUND_TRIP(ShredResultData, {4294967295u, kMax, 0, kTexts});
  ROUND_TRIP(
      DuplicateScanResultData,
      {{{"h", 10, {{kText, kMax, true}, {"/b", 0, false}, {"/c", 1, false}}}}, 20, 1, {3, kMax}});
  ROUND_TRIP(LargeFileData, {"n", kText, kMax, 12, kMax, 0, true, kMax, kTexts});
  ROUND_TRIP(LargeFileScanData, {{{"n", kText, kMax, 12, kMax, 0, true, 1, {}}}, {0, kMax}});
}

TEST(RecordsRoundTrip, ADiskTreeFortyLevelsDeep) {
  const core::DiskNodeData sibling{"s", "/s", 0, false, 12, {}, 1};
  core::DiskNodeData node{"leaf", "/leaf", kMax, false, 3, {}, 1};
  for (int depth = 0; depth < 40; ++depth) {
    node = core::DiskNodeData{"d", "/d", node.size, true, 8, {sibling, node}, node.fileCount + 1};
  }
  auto tree = ROUND_TRIP(DiskNodeData, {node});
  int depth = 0;
  while (!tree.children().isEmpty()) {
    const client::DiskNodeData child = tree.children().last();
    tree = child;
    ++depth;
  }
  EXPECT_EQ(depth, 40);
  EXPECT_EQ(tree.size(), kMax);
  EXPECT_EQ(tree.fileCount(), 1u);
}

TEST(RecordsRoundTrip, SystemRecords) {
  ROUND_TRIP(SystemInfo, {"Unknown", "Unknown", "6.1", "host", "", 4294967295u, 0, kMax, kMax, kMax,
                          0, 7, kMax});
  ROUND_TRIP(DetailedMetricsData,
             {{kNaN, {0.0f, -1.5f, kNaN, std::numeric_limits<float>::infinity()}},
              {kMax, 0, kMax, 0, 0},
              {kMax, kMax, kMax, kMax, "eth0"}});
  ROUND_TRIP(CpuMetricsData, {12.5f, {}});
  ROUND_TRIP(ProcessInfoData, {4294967295u, kText, kNaN, kMax, "Running", "root", 0u});
  ROUND_TRIP(ProcessInfoData, {0, "", 0.0f, 0, "", "", std::nullopt});
  ROUND_TRIP(BatteryInfoData, {81.5f, true, false, -0.0f, 412, "Normal", 0u, kNaN, 4300, 4600});
  ROUND_TRIP(BatteryInfoData,
             {0, false, std::nullopt, 0, 0, "Unknown", std::nullopt, std::nullopt, 0, 0});
  ROUND_TRIP(DiskHealthData, {"disk0", "m", "NVMe", kMax, " Healthy ", -40.0f, kMax, kNaN});
  ROUND_TRIP(DiskHealthData, {"", "", "", 0, "", std::nullopt, std::nullopt, std::nullopt});
}

TEST(RecordsRoundTrip, NetworkRecords) {
  ROUND_TRIP(DnsConfigData, {kTexts, {}});
  ROUND_TRIP(DnsRecordData, {"AAAA", "example.org", "::1", 0});
  ROUND_TRIP(MissingToolData, {"traceroute"});
  ROUND_TRIP(TracerouteHopData, {255, "10.0.0.1", "", -1.0f, kNaN, 0.25f});
  ROUND_TRIP(TracerouteHopData, {1, std::nullopt, std::nullopt, -1.0f, -1.0f, -1.0f});
  ROUND_TRIP(ActiveConnectionData,
             {"", 0, "TCP", "127.0.0.1", 65535, "", 0, std::nullopt, "LISTEN"});
  ROUND_TRIP(ActiveConnectionData, {"p", 1, "UDP", "::", 1, "::1", 2, "", ""});
  ROUND_TRIP(WifiInfoData, {"net", "aa:bb", "Open", 165, 7, kNegative, -95, kNaN});
  ROUND_TRIP(WifiNetworkData, {"", "", 0, 2, kNegative, "WPA3", true});
  ROUND_TRIP(NetworkDeviceData, {"10.0.0.1", "", std::nullopt, "Maker", 9, false});
  ROUND_TRIP(PortScanResultData,
             {{{65535, 5, "", std::nullopt, 4294967295u}, {22, 0, "ssh", "sshd", std::nullopt}},
              kMax,
              1,
              2});
  ROUND_TRIP(PlatformInfo, {"linux", "x86_64", "1.1.0"});
}

// ---- Value rules ------------------------------------------------------------------------

TEST(RecordValues, BoundaryValuesReadBackExactly) {
  const auto entry = ROUND_TRIP(JunkFileEntry, {junkEntry()});
  EXPECT_EQ(entry.size(), 18446744073709551615u);
  EXPECT_EQ(client::saturatedToSigned(entry.size()), std::numeric_limits<qint64>::max());
  EXPECT_EQ(client::saturatedToSigned(9223372036854775807u), 9223372036854775807);
  EXPECT_EQ(client::saturatedToSigned(42), 42);
  EXPECT_EQ(entry.group(), QString());
  EXPECT_TRUE(entry.group().has_value());
  EXPECT_EQ(entry.risk(), 7);

  const auto absent = ROUND_TRIP(ProjectScanProgressData, {0, "", std::nullopt});
  const auto presentEmpty =
      ROUND_TRIP(ProjectScanProgressData, {0, "", std::vector<core::IdleProjectData>{}});
  EXPECT_FALSE(absent.projects().has_value());
  ASSERT_TRUE(presentEmpty.projects().has_value());
  EXPECT_TRUE(presentEmpty.projects()->isEmpty());

  const auto wifi = ROUND_TRIP(WifiInfoData, {"n", "b", "Open", 1, 7, kNegative, -95, kNaN});
  EXPECT_EQ(wifi.rssiDbm(), kNegative);
  EXPECT_TRUE(std::isnan(wifi.txRateMbps()));
  EXPECT_EQ(QString::fromStdString(kText), ROUND_TRIP(ProjectOutputData, {kText, 1}).path());
  // A name that begins with a byte-order mark keeps it: without, it is another file's name.
  EXPECT_EQ(ROUND_TRIP(ProjectOutputData, {"\xEF\xBB\xBFname", 1}).path(), u"\uFEFFname");
}

TEST(RecordValues, EqualityCoversEveryFieldAndListsByIdentity) {
  const QByteArray bytes = coreBytes(core::ScanResultData{{{"logs", {}, 1, {}}}, 1, 1, 1});
  client::WireReader first(bytes);
  client::WireReader second(bytes);
  const auto a = client::read<client::ScanResultData>(first);
  const auto b = client::read<client::ScanResultData>(second);
  EXPECT_EQ(a, a);
  EXPECT_NE(a, b);  // equal contents, different lists
  const client::ScanResultData copy = a;
  EXPECT_EQ(copy, a);
  EXPECT_EQ(qHash(copy, 0), qHash(a, 0));
  EXPECT_NE(client::ScanResultData(a.categories(), 2, 1, 1), a);

  const client::ProjectOutputData output(QStringLiteral("/o"), 5);
  EXPECT_EQ(output, client::ProjectOutputData(QStringLiteral("/o"), 5));
  EXPECT_NE(output, client::ProjectOutputData(QStringLiteral("/o"), 6));
  EXPECT_EQ(qHash(output, 7), qHash(client::ProjectOutputData(QStringLiteral("/o"), 5), 7));
  QSet<client::ProjectOutputData> set{output, client::ProjectOutputData(QStringLiteral("/o"), 5)};
  EXPECT_EQ(set.size(), 1);

  const client::CpuMetricsData nan(std::nan(""), {});
  EXPECT_EQ(nan, nan);  // a record equals itself
  EXPECT_NE(nan, client::CpuMetricsData(nan));
  EXPECT_EQ(client::CpuMetricsData(0.0, {}), client::CpuMetricsData(-0.0, {}));
  EXPECT_EQ(qHash(client::CpuMetricsData(0.0, {}), 0), qHash(client::CpuMetricsData(-0.0, {}), 0));

  EXPECT_EQ(client::BatteryInfoData(), client::BatteryInfoData());
  EXPECT_NE(
      client::BatteryInfoData(1, false, std::nullopt, 0, 0, "", std::nullopt, std::nullopt, 0, 0),
      client::BatteryInfoData(1, false, false, 0, 0, "", std::nullopt, std::nullopt, 0, 0));
}

}  // namespace
