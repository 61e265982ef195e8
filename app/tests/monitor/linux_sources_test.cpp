// The Linux sources of the extra readings, the GPU list and the battery's electrical
// figures, read from a fixture tree laid out like /proc and /sys.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "features/monitor/services/battery_report_source.h"
#include "features/monitor/services/extra_reader.h"
#include "features/monitor/services/gpu_source.h"

namespace zt::app::monitor {
namespace {

class LinuxTree : public ::testing::Test {
 protected:
  void write(const QString& path, const QString& text) {
    const QString full = dir.path() + path;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  void folder(const QString& path) { QDir().mkpath(dir.path() + path); }
  SystemFiles files() const { return SystemFiles(dir.path()); }

  void SetUp() override {
    write(QStringLiteral("/proc/meminfo"),
          QStringLiteral("AnonPages: 1000 kB\nActive(file): 300 kB\nInactive(file): 200 kB\n"
                         "Unevictable: 10 kB\nKernelStack: 5 kB\n"));
    write(QStringLiteral("/proc/diskstats"), QStringLiteral("7 0 loop0 1 0 1 0 1 0 50 0 0\n"
                                                            "254 0 vda 1 0 1 0 1 0 1000 0 0\n"
                                                            "259 0 nvme0n1 1 0 1 0 1 0 24 0 0\n"));
    folder(QStringLiteral("/sys/block/vda/device"));
    folder(QStringLiteral("/sys/block/nvme0n1/device"));
    folder(QStringLiteral("/sys/block/loop0"));
  }

  QTemporaryDir dir;
};

TEST_F(LinuxTree, ExtraReadingsFromProcAndSys) {
  write(QStringLiteral("/sys/class/drm/card0/device/gpu_busy_percent"), QStringLiteral("37\n"));
  write(QStringLiteral("/sys/class/drm/card1/device/gpu_busy_percent"), QStringLiteral("12\n"));
  write(QStringLiteral("/sys/class/drm/card0-DP-1/device/gpu_busy_percent"),
        QStringLiteral("99\n"));
  const QString usb = QStringLiteral("/sys/class/power_supply/ucsi-source-psy-USBC000:001/");
  write(usb + QStringLiteral("type"), QStringLiteral("USB\n"));
  write(usb + QStringLiteral("online"), QStringLiteral("1\n"));
  write(usb + QStringLiteral("voltage_max"), QStringLiteral("20000000\n"));
  write(usb + QStringLiteral("current_max"), QStringLiteral("3250000\n"));
  const QString offline = QStringLiteral("/sys/class/power_supply/ucsi-source-psy-USBC000:002/");
  write(offline + QStringLiteral("type"), QStringLiteral("USB\n"));
  write(offline + QStringLiteral("online"), QStringLiteral("0\n"));
  write(offline + QStringLiteral("voltage_max"), QStringLiteral("20000000\n"));
  write(offline + QStringLiteral("current_max"), QStringLiteral("5000000\n"));
  write(QStringLiteral("/sys/devices/cpu_core/cpus"), QStringLiteral("0-3\n"));
  write(QStringLiteral("/sys/devices/cpu_atom/cpus"), QStringLiteral("4-7\n"));
  for (int cpu = 0; cpu < 8; ++cpu) {
    const QString siblings = cpu < 4 ? QStringLiteral("%1-%2").arg(cpu / 2 * 2).arg(cpu / 2 * 2 + 1)
                                     : QString::number(cpu);
    write(QStringLiteral("/sys/devices/system/cpu/cpu%1/topology/core_cpus_list").arg(cpu),
          siblings);
  }

  const ExtraReadings readings = LinuxExtraReader(files()).readNow();
  ASSERT_TRUE(readings.memory);
  EXPECT_EQ(readings.memory->apps, 1000 * 1024);
  EXPECT_EQ(readings.memory->cached, 500 * 1024);
  EXPECT_EQ(readings.memory->wired, 15 * 1024);
  EXPECT_EQ(readings.gpuLoad, 37);
  EXPECT_EQ(readings.adapterWatts, 65);
  EXPECT_EQ(readings.bytesWrittenSinceStart, (1000 + 24) * 512);
  EXPECT_EQ(readings.cores, (CoreSplit{2, 4}));
}

TEST_F(LinuxTree, AMachineWithoutTheSourcesHasOnlyWhatItReports) {
  const ExtraReadings readings = LinuxExtraReader(files()).readNow();
  EXPECT_TRUE(readings.memory);
  EXPECT_TRUE(readings.bytesWrittenSinceStart);
  EXPECT_FALSE(readings.gpuLoad);
  EXPECT_FALSE(readings.adapterWatts);
  EXPECT_FALSE(readings.cores);
}

TEST_F(LinuxTree, GraphicsCardsWithVendorNameAndMemory) {
  const QString amd = QStringLiteral("/sys/class/drm/card0/device/");
  write(amd + QStringLiteral("vendor"), QStringLiteral("0x1002\n"));
  write(amd + QStringLiteral("device"), QStringLiteral("0x73bf\n"));
  write(amd + QStringLiteral("mem_info_vram_total"), QStringLiteral("17163091968\n"));
  write(amd + QStringLiteral("uevent"), QStringLiteral("PCI_SLOT_NAME=0000:03:00.0\n"));
  const QString intel = QStringLiteral("/sys/class/drm/card1/device/");
  write(intel + QStringLiteral("vendor"), QStringLiteral("0x8086\n"));
  write(intel + QStringLiteral("device"), QStringLiteral("0x46a6\n"));
  write(intel + QStringLiteral("uevent"), QStringLiteral("PCI_SLOT_NAME=0000:00:02.0\n"));
  write(QStringLiteral("/sys/class/drm/card1-eDP-1/status"), QStringLiteral("connected\n"));
  write(
      QStringLiteral("/usr/share/misc/pci.ids"),
      QStringLiteral(
          "# list\n1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
          "\t73bf  Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]\n"
          "\t\t1002 0e3a  Radeon RX 6900 XT\n"
          "8086  Intel Corporation\n\t46a5  Other\n\t46a6  Alder Lake-P GT2 [Iris Xe Graphics]\n"));

  const QList<GpuInfo> gpus = LinuxGpuSource(files()).readNow();
  ASSERT_EQ(gpus.size(), 2);
  EXPECT_EQ(gpus[0].vendor, QStringLiteral("AMD"));
  EXPECT_EQ(gpus[0].name, QStringLiteral("Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]"));
  EXPECT_EQ(gpus[0].vramMb, 16368);
  EXPECT_EQ(gpus[1].vendor, QStringLiteral("Intel"));
  EXPECT_EQ(gpus[1].name, QStringLiteral("Alder Lake-P GT2 [Iris Xe Graphics]"));
  EXPECT_FALSE(gpus[1].vramMb);
  EXPECT_FALSE(gpus[1].metal);
}

TEST_F(LinuxTree, NoCardsNoProcessors) { EXPECT_TRUE(LinuxGpuSource(files()).readNow().isEmpty()); }

TEST_F(LinuxTree, TheSystemBatteryGivesVoltageAndCurrent) {
  const QString mouse = QStringLiteral("/sys/class/power_supply/hidpp_battery_0/");
  write(mouse + QStringLiteral("type"), QStringLiteral("Battery\n"));
  write(mouse + QStringLiteral("scope"), QStringLiteral("Device\n"));
  write(mouse + QStringLiteral("voltage_now"), QStringLiteral("3900000\n"));
  EXPECT_FALSE(LinuxBatteryReportSource(files()).readNow());

  const QString battery = QStringLiteral("/sys/class/power_supply/BAT0/");
  write(battery + QStringLiteral("type"), QStringLiteral("Battery\n"));
  write(battery + QStringLiteral("voltage_now"), QStringLiteral("12345000\n"));
  write(battery + QStringLiteral("current_now"), QStringLiteral("1500000\n"));
  const auto figures = LinuxBatteryReportSource(files()).readNow();
  ASSERT_TRUE(figures);
  EXPECT_DOUBLE_EQ(*figures->voltage, 12.345);
  EXPECT_DOUBLE_EQ(*figures->amperage, 1500);
}

TEST(SmartBattery, RegistryFigures) {
  const auto figures = parseSmartBattery(QStringLiteral(
      "  \"Voltage\" = 12804\n  \"Amperage\" = 18446744073709550130\n  \"Watts\" = 0\n"));
  ASSERT_TRUE(figures);
  EXPECT_DOUBLE_EQ(*figures->voltage, 12.804);
  EXPECT_DOUBLE_EQ(*figures->amperage, -1486);
  EXPECT_DOUBLE_EQ(*parseSmartBattery(QStringLiteral("\"Amperage\" = -532"))->amperage, -532);
  EXPECT_FALSE(parseSmartBattery(QStringLiteral("\"CycleCount\" = 3")));
}

}  // namespace
}  // namespace zt::app::monitor
