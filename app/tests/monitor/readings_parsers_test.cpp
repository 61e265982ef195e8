// The extra readings' parsers: the macOS tools' recorded output and the Linux kernel
// texts, each figure absent when its source gave nothing usable.
#include <gtest/gtest.h>

#include "features/monitor/models/extra_readings.h"
#include "features/monitor/models/linux_readings.h"

namespace zt::app::monitor {
namespace {

const QString kVmStat = QStringLiteral(
    "Mach Virtual Memory Statistics: (page size of 16384 bytes)\n"
    "Pages free:                               12345.\n"
    "Anonymous pages:                            100.\n"
    "Pages purgeable:                             30.\n"
    "Pages wired down:                            20.\n"
    "Pages occupied by compressor:                10.\n"
    "File-backed pages:                           50.\n");

TEST(VmStat, SplitsMemoryIntoAppsCachedWiredAndCompressed) {
  const auto memory = parseVmStat(kVmStat);
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory->apps, 1146880);
  EXPECT_EQ(memory->cached, 1310720);
  EXPECT_EQ(memory->wired, 327680);
  EXPECT_EQ(memory->compressed, 163840);
}

TEST(VmStat, EdgeCases) {
  QString purgeableAboveAnonymous = kVmStat;
  purgeableAboveAnonymous.replace(QStringLiteral("30."), QStringLiteral("300."));
  EXPECT_EQ(parseVmStat(purgeableAboveAnonymous)->apps, 0);

  QString noPurgeable = kVmStat;
  noPurgeable.remove(QStringLiteral("Pages purgeable:                             30.\n"));
  EXPECT_EQ(parseVmStat(noPurgeable)->apps, 100 * 16384);
  EXPECT_EQ(parseVmStat(noPurgeable)->cached, 50 * 16384);

  QString noFileBacked = kVmStat;
  noFileBacked.remove(QStringLiteral("File-backed pages:                           50.\n"));
  EXPECT_FALSE(parseVmStat(noFileBacked));

  QString noPageSize = kVmStat;
  noPageSize.replace(QStringLiteral("page size of 16384 bytes"), QStringLiteral("pages"));
  EXPECT_FALSE(parseVmStat(noPageSize));

  QString noWired = kVmStat;
  noWired.remove(QStringLiteral("Pages wired down:                            20.\n"));
  EXPECT_FALSE(parseVmStat(noWired)->wired);
}

TEST(Ioreg, GpuLoadIsTheBusiestAccelerator) {
  EXPECT_EQ(parseIoregGpuLoad(QStringLiteral(
                "| \"PerformanceStatistics\" = {\"Device Utilization %\"=12,\"Renderer\"=3}\n"
                "| \"PerformanceStatistics\" = {\"Device Utilization %\" = 40}\n")),
            40);
  EXPECT_FALSE(parseIoregGpuLoad(QStringLiteral("\"Renderer Utilization %\"=12")));
}

TEST(Ioreg, AdapterWatts) {
  struct Case {
    const char* text;
    std::optional<qint64> watts;
  };
  const Case cases[] = {
      {"\"AdapterDetails\" = {\"Name\"=\"96W\",\"Watts\"=96,\"Current\"=4990}", 96},
      {"\"AdapterDetails\" = {\"Watts\"=0}", std::nullopt},
      {"\"AdapterDetails\" = {\"Name\"=\"x\"} \"Watts\"=60", std::nullopt},
      {"\"ExternalConnected\" = No", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parseAdapterWatts(QString::fromUtf8(c.text)), c.watts) << c.text;
}

TEST(Ioreg, BytesWrittenSumsEveryDriver) {
  EXPECT_EQ(parseIoregBytesWritten(
                QStringLiteral("\"Statistics\" = {\"Bytes (Write)\"=1000,\"Bytes (Read)\"=7}\n"
                               "\"Statistics\" = {\"Bytes (Write)\" = 2500}")),
            3500);
  EXPECT_FALSE(parseIoregBytesWritten(QStringLiteral("\"Bytes (Read)\"=7")));
}

TEST(Sysctl, CoreSplit) {
  struct Case {
    const char* text;
    std::optional<CoreSplit> split;
  };
  const Case cases[] = {
      {"8\n4\n", CoreSplit{8, 4}}, {"  10 4 extra", CoreSplit{10, 4}},
      {"8", std::nullopt},         {"8 x", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parseCoreSplit(QString::fromUtf8(c.text)), c.split) << c.text;
}

TEST(LinuxReadings, MeminfoBreakdown) {
  const QString meminfo = QStringLiteral(
      "MemTotal:       24682080 kB\n"
      "Active(file):   14143788 kB\n"
      "Inactive(file):  5019536 kB\n"
      "Unevictable:       25804 kB\n"
      "Zswap:                 0 kB\n"
      "AnonPages:       3535032 kB\n"
      "SUnreclaim:       101896 kB\n"
      "KernelStack:        5840 kB\n"
      "PageTables:        19372 kB\n"
      "HugePages_Total:       0\n");
  const auto memory = parseMeminfo(meminfo);
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory->apps, 3535032LL * 1024);
  EXPECT_EQ(memory->cached, (14143788LL + 5019536) * 1024);
  EXPECT_EQ(memory->wired, (25804LL + 101896 + 5840 + 19372) * 1024);
  EXPECT_EQ(memory->compressed, 0);

  QString noZswap = meminfo;
  noZswap.remove(QStringLiteral("Zswap:                 0 kB\n"));
  EXPECT_FALSE(parseMeminfo(noZswap)->compressed);
  EXPECT_FALSE(parseMeminfo(QStringLiteral("MemTotal: 10 kB\n")));
}

TEST(LinuxReadings, DiskstatsCountOnlyTheNamedDisks) {
  const QString stats = QStringLiteral(
      "   7       0 loop0 5 0 10 0 3 0 999 0 0 0 0 0 0 0 0 0 0\n"
      " 254       0 vda 1732320 154706 143929266 11484651 1268674 469066 586305040 6857640 0\n"
      " 254       1 vda1 10 0 10 0 10 0 400 0 0\n");
  EXPECT_EQ(parseDiskstatsWritten(stats, {QStringLiteral("vda")}), 586305040LL * 512);
  EXPECT_FALSE(parseDiskstatsWritten(stats, {QStringLiteral("sdb")}));
}

TEST(LinuxReadings, CpuLists) {
  EXPECT_EQ(parseCpuList(QStringLiteral("0-3,8,10-11\n")), (QList<int>{0, 1, 2, 3, 8, 10, 11}));
  EXPECT_EQ(parseCpuList(QStringLiteral("5")), QList<int>{5});
  EXPECT_TRUE(parseCpuList(QStringLiteral("3-1")).isEmpty());
  EXPECT_TRUE(parseCpuList(QStringLiteral("a-b")).isEmpty());
}

}  // namespace
}  // namespace zt::app::monitor
