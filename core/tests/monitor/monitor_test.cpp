#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engines/probes_engine.h"
#include "monitor/battery.h"
#include "monitor/disk_health.h"
#include "monitor/privacy_permissions.h"
#include "monitor/smartctl_report.h"
#include "platform/linux/block_devices.h"
#include "platform/linux/power_supply.h"
#include "support/fake_command_runner.h"
#include "support/fixture_text.h"
#include "support/temp_dir.h"
#include "zt_bridge/core_records.h"

namespace zt::monitor {
namespace {

using testing::FakeCommandRunner;
using testing::TempDir;

std::string fixture(const std::string& name) { return testing::fixture_text("monitor/" + name); }

// --- Battery from the registry listing ---

TEST(BatteryTest, ReadsTheRecordedRegistryListing) {
  const auto info = battery_from_ioreg(fixture("ioreg_battery.txt"));
  ASSERT_TRUE(info);
  EXPECT_FLOAT_EQ(info->percent, 85.0F);
  EXPECT_TRUE(info->charging);
  EXPECT_EQ(info->externalPower, true);
  EXPECT_EQ(info->cycleCount, 999U) << "the first occurrence in text order wins, nested ones too";
  EXPECT_EQ(info->fullChargeCapacity, 6829U) << "the raw capacity comes first";
  EXPECT_EQ(info->designCapacity, 8579U);
  EXPECT_NEAR(info->health, 6829.0F / 8579.0F * 100.0F, 0.01F);
  EXPECT_EQ(info->condition, "Service Recommended");
  EXPECT_FALSE(info->minutesRemaining) << "65535 means unknown";
  ASSERT_TRUE(info->temperature);
  EXPECT_FLOAT_EQ(*info->temperature, 30.51F);
}

std::string battery(const std::string& extra) {
  return "\"BatteryInstalled\" = Yes\n\"CurrentCapacity\" = 85\n" + extra;
}

TEST(BatteryTest, CapacityHealthAndConditionRules) {
  struct Case {
    std::string text;
    std::uint32_t full;
    float health;
    std::string condition;
  };
  const std::vector<Case> cases = {
      {battery("\"MaxCapacity\" = 100\n\"DesignCapacity\" = 5000\n"), 0, 0.0F, "Unknown"},
      {battery("\"MaxCapacity\" = 4000\n\"DesignCapacity\" = 5000\n"), 4000, 80.0F,
       "Service Recommended"},
      {battery(
           "\"MaxCapacity\" = 100\n\"NominalChargeCapacity\" = 4025\n\"DesignCapacity\" = 5000\n"),
       4025, 80.5F, "Normal"},
      {battery(
           "\"MaxCapacity\" = 100\n\"AppleRawMaxCapacity\" = 6000\n\"DesignCapacity\" = 5000\n"),
       6000, 100.0F, "Normal"},
  };
  for (const auto& c : cases) {
    const auto info = battery_from_ioreg(c.text);
    ASSERT_TRUE(info) << c.text;
    EXPECT_EQ(info->fullChargeCapacity, c.full) << c.text;
    EXPECT_FLOAT_EQ(info->health, c.health) << c.text;
    EXPECT_EQ(info->condition, c.condition) << c.text;
  }
}

TEST(BatteryTest, FlagsTimesAndMissingValues) {
  const auto info = battery_from_ioreg(battery(
      "\"MaxCapacity\" = 50\n\"TimeRemaining\" = 0\n\"CycleCount\" = -3\n\"CycleCount\" = 7\n"));
  ASSERT_TRUE(info);
  EXPECT_FLOAT_EQ(info->percent, 100.0F) << "current above max is clamped";
  EXPECT_FALSE(info->charging) << "missing IsCharging is false";
  EXPECT_FALSE(info->externalPower) << "missing ExternalConnected is absent";
  EXPECT_EQ(info->minutesRemaining, 0U);
  EXPECT_EQ(info->cycleCount, 7U) << "a negative value is skipped for the next occurrence";
  EXPECT_FALSE(info->temperature);

  EXPECT_FALSE(battery_from_ioreg(
      "\"BatteryInstalled\" = No\n\"CurrentCapacity\" = 1\n\"MaxCapacity\" = 2\n"));
  EXPECT_FALSE(battery_from_ioreg("\"CurrentCapacity\" = 1\n\"MaxCapacity\" = 2\n"));
  EXPECT_FALSE(battery_from_ioreg(battery("")));
  EXPECT_EQ(ioreg_bool("\"IsCharging\"=maybe \"IsCharging\"\t=\ttrue", "IsCharging"), true);
  EXPECT_EQ(ioreg_u32("\"Key\" 5 \"Key\" = 9", "Key"), 9U);
}

void write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text << "\n";
}

TEST(PowerSupplyTest, ReadsTheSystemBatteryAndMainsState) {
  TempDir dir;
  const auto root = dir.path() / "power_supply";
  write(root / "AC" / "type", "Mains");
  write(root / "AC" / "online", "0");
  write(root / "hidpp_battery_0" / "type", "Battery");
  write(root / "hidpp_battery_0" / "scope", "Device");
  write(root / "hidpp_battery_0" / "capacity", "5");
  const auto bat = root / "BAT0";
  write(bat / "type", "Battery");
  write(bat / "present", "1");
  write(bat / "status", "Discharging");
  write(bat / "capacity", "64");
  write(bat / "cycle_count", "212");
  write(bat / "energy_now", "30000000");
  write(bat / "energy_full", "45000000");
  write(bat / "energy_full_design", "50000000");
  write(bat / "power_now", "10000000");
  write(bat / "voltage_min_design", "11400000");

  const auto info = platform::read_power_supply_battery(root);
  ASSERT_TRUE(info);
  EXPECT_FLOAT_EQ(info->percent, 64.0F);
  EXPECT_FALSE(info->charging);
  EXPECT_EQ(info->externalPower, false);
  EXPECT_EQ(info->cycleCount, 212U);
  EXPECT_EQ(info->minutesRemaining, 180U);
  EXPECT_FLOAT_EQ(info->health, 90.0F);
  EXPECT_EQ(info->condition, "Normal");
  EXPECT_EQ(info->fullChargeCapacity, 3947U);
  EXPECT_EQ(info->designCapacity, 4385U);

  write(root / "AC" / "online", "1");
  write(bat / "status", "Charging");
  write(bat / "charge_full", "4000000");
  write(bat / "charge_full_design", "5000000");
  write(bat / "charge_now", "3000000");
  write(bat / "current_now", "2000000");
  const auto charging = platform::read_power_supply_battery(root);
  ASSERT_TRUE(charging);
  EXPECT_TRUE(charging->charging);
  EXPECT_EQ(charging->externalPower, true);
  EXPECT_EQ(charging->fullChargeCapacity, 4000U);
  EXPECT_EQ(charging->designCapacity, 5000U);
  EXPECT_EQ(charging->minutesRemaining, 30U);
  EXPECT_EQ(charging->condition, "Service Recommended");
}

TEST(PowerSupplyTest, NoBatteryIsNone) {
  TempDir dir;
  EXPECT_FALSE(platform::read_power_supply_battery(dir.path() / "missing"));
  write(dir.path() / "AC" / "type", "Mains");
  EXPECT_FALSE(platform::read_power_supply_battery(dir.path()));
  // This machine: whatever it has, the call answers without failing.
  static_cast<void>(get_battery_info());
}

// --- Disk health ---

TEST(DiskHealthTest, ParsesRecordedDiskToolOutput) {
  EXPECT_EQ(parse_physical_disk_ids(fixture("diskutil_list.txt")),
            (std::vector<std::string>{"disk0", "disk4"}));
  const auto nvme = parse_nvme_report(fixture("nvme_report.txt"));
  EXPECT_EQ(nvme.wearPercent, 12.0F);
  EXPECT_EQ(nvme.temperature, 41.0F);

  const auto internal = disk_from_diskutil_info("disk0", fixture("diskutil_info_disk0.txt"), nvme);
  EXPECT_EQ(internal.name, "APPLE SSD AP0512Z");
  EXPECT_EQ(internal.model, "APPLE SSD AP0512Z");
  EXPECT_EQ(internal.kind, "SSD") << "an unknown protocol is an SSD";
  EXPECT_EQ(internal.capacity, 500277790720U);
  EXPECT_EQ(internal.health, "Healthy");
  EXPECT_FALSE(internal.temperature);
  EXPECT_FALSE(internal.powerOnHours);

  const auto external = disk_from_diskutil_info("disk4", fixture("diskutil_info_disk4.txt"), nvme);
  EXPECT_EQ(external.name, "Backup");
  EXPECT_EQ(external.model, "Unknown");
  EXPECT_EQ(external.kind, "HDD");
  EXPECT_EQ(external.capacity, 2000398934016U);

  const auto fast = disk_from_diskutil_info("disk2", fixture("diskutil_info_nvme.txt"), nvme);
  EXPECT_EQ(fast.kind, "NVMe");
  EXPECT_EQ(fast.capacity, 1000204886016U)
      << "a size without the word Bytes passes to the next line";
  EXPECT_EQ(fast.temperature, 41.0F);
  EXPECT_EQ(fast.wearPercent, 12.0F);

  EXPECT_EQ(disk_from_diskutil_info("disk9", "", nvme).name, "disk9");
}

TEST(DiskHealthTest, WearThresholdsAndKinds) {
  for (const auto& [wear, health] : std::vector<std::pair<float, std::string>>{
           {69.9F, "Healthy"}, {70.0F, "Warning"}, {89.9F, "Warning"}, {90.0F, "Failing"}}) {
    EXPECT_EQ(disk_from_diskutil_info("d", "Protocol: NVMe\n", {wear, std::nullopt}).health, health)
        << wear;
  }
  EXPECT_EQ(disk_from_diskutil_info("d", "Protocol: SATA\nSolid State: Yes\n", {}).kind, "SSD");
  EXPECT_EQ(disk_from_diskutil_info("d", "Protocol: SATA\n", {}).kind, "HDD");
  EXPECT_EQ(disk_from_diskutil_info("d", "Protocol: Thunderbolt\nSolid State: No\n", {}).kind,
            "SSD");
  EXPECT_EQ(parse_nvme_report("Temperature: 38 C\nPercent Used: 3 %\n").temperature, 38.0F);
  EXPECT_EQ(diskutil_field("Volume Name:\nVolume Name: Data\n", "Volume Name"), "Data");
}

TEST(DiskHealthTest, FallsBackToTheStorageReport) {
  const auto disks = parse_storage_report(fixture("storage_report.json"));
  ASSERT_EQ(disks.size(), 2U);
  EXPECT_EQ(disks[0].name, "Macintosh HD");
  EXPECT_EQ(disks[0].kind, "SSD");
  EXPECT_EQ(disks[0].capacity, 494384795648U);
  EXPECT_EQ(disks[1].name, "Archive");
  EXPECT_EQ(disks[1].kind, "HDD") << "the report writes rotational in lower case";

  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.answer("diskutil list", "/dev/disk3 (synthesized):\n");
  runner.answer("system_profiler SPStorageDataType -json", fixture("storage_report.json"));
  EXPECT_EQ(mac_disk_health().size(), 2U);

  runner.answer("diskutil list", fixture("diskutil_list.txt"));
  runner.answer("diskutil info disk0", fixture("diskutil_info_disk0.txt"));
  runner.answer("diskutil info disk4", "", 1 << 8);
  const auto listed = mac_disk_health();
  ASSERT_EQ(listed.size(), 1U) << "a failed information run drops that disk";
  EXPECT_EQ(listed[0].name, "APPLE SSD AP0512Z");
}

TEST(BlockDevicesTest, ListsPhysicalDisksOfTheBlockClass) {
  TempDir dir;
  const auto root = dir.path() / "block";
  write(root / "nvme0n1" / "size", "1953525168");
  write(root / "nvme0n1" / "device" / "model", "Samsung SSD 980 PRO 1TB   ");
  write(root / "nvme0n1" / "device" / "hwmon3" / "temp1_input", "38850");
  write(root / "sda" / "size", "7814037168");
  write(root / "sda" / "device" / "model", "WDC WD40EFRX");
  write(root / "sda" / "queue" / "rotational", "1");
  write(root / "vda" / "size", "41943040");
  std::filesystem::create_directories(root / "vda" / "device");
  write(root / "vda" / "queue" / "rotational", "0");
  write(root / "loop0" / "size", "100");
  std::filesystem::create_directories(root / "loop0" / "device");
  write(root / "zram0" / "size", "100");
  write(root / "sr0" / "size", "0");
  std::filesystem::create_directories(root / "sr0" / "device");

  const auto devices = platform::read_block_devices(root);
  ASSERT_EQ(devices.size(), 3U);
  std::vector<bridge::DiskHealthData> disks;
  for (const auto& device : devices) disks.push_back(device.disk);
  EXPECT_EQ(devices[0].name, "nvme0n1");
  EXPECT_EQ(disks[0].name, "Samsung SSD 980 PRO 1TB");
  EXPECT_EQ(disks[0].kind, "NVMe");
  EXPECT_EQ(disks[0].capacity, 1953525168ULL * 512);
  EXPECT_EQ(disks[0].temperature, 38.85F);
  EXPECT_EQ(disks[1].kind, "HDD");
  EXPECT_EQ(disks[2].name, "vda");
  EXPECT_EQ(disks[2].model, "Unknown");
  EXPECT_EQ(disks[2].kind, "SSD");
  for (const auto& disk : disks)
    EXPECT_EQ(disk.health, "Unknown") << "the class folder judges nothing";
  EXPECT_TRUE(platform::read_block_devices(dir.path() / "none").empty());
}

// A block class folder with one SATA disk and one NVMe disk.
std::filesystem::path two_disks(const TempDir& dir) {
  const auto root = dir.path() / "block";
  write(root / "sda" / "size", "7814037168");
  write(root / "sda" / "device" / "model", "WDC WD40EFRX");
  write(root / "sda" / "queue" / "rotational", "1");
  write(root / "nvme0n1" / "size", "1953525168");
  write(root / "nvme0n1" / "device" / "model", "Samsung SSD 980 PRO 1TB");
  return root;
}

constexpr const char* kSmartctlSda = "smartctl -H -A -j /dev/sda";
constexpr const char* kSmartctlNvme = "smartctl -H -A -j /dev/nvme0n1";

TEST(LinuxDiskHealthTest, WithoutSmartctlEveryHealthIsUnknown) {
  TempDir dir;
  const auto root = two_disks(dir);
  FakeCommandRunner runner;  // smartctl is not installed
  const command::ScopedCommandRunner scoped(runner);
  const auto disks = linux_disk_health(root);
  ASSERT_EQ(disks.size(), 2U);
  for (const auto& disk : disks) {
    EXPECT_EQ(disk.health, "Unknown") << disk.name;
    EXPECT_EQ(disk.healthReason, "smartctlMissing") << disk.name;
    EXPECT_FALSE(disk.powerOnHours);
  }
  ASSERT_EQ(runner.calls.size(), 2U);
  EXPECT_EQ(FakeCommandRunner::key(runner.calls[0]), kSmartctlNvme);
}

TEST(LinuxDiskHealthTest, SmartctlReportsDecide) {
  struct Case {
    const char* name;
    const char* sdaReport;
    int sdaExit;
    const char* sdaHealth;
    const char* sdaReason;
  };
  const Case cases[] = {
      {"passed", "smartctl_sata_passed.json", 0, "Healthy", ""},
      {"failed", "smartctl_sata_failed.json", 24, "Failing", ""},
      // Not allowed to open the device: no reading at all, and that is the reason.
      {"openFailed", "smartctl_open_failed.json", 2, "Unknown", "smartctlNoAccess"},
      {"notJson", nullptr, 0, "Unknown", "smartctlNoVerdict"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto root = two_disks(dir);
    FakeCommandRunner runner;
    const command::ScopedCommandRunner scoped(runner);
    runner.answer(kSmartctlSda, c.sdaReport ? fixture(c.sdaReport) : "Segmentation fault",
                  c.sdaExit << 8);
    runner.answer(kSmartctlNvme, fixture("smartctl_nvme_passed.json"));
    const auto disks = linux_disk_health(root);
    ASSERT_EQ(disks.size(), 2U);
    EXPECT_EQ(disks[1].name, "WDC WD40EFRX");
    EXPECT_EQ(disks[1].health, c.sdaHealth);
    EXPECT_EQ(disks[1].healthReason, c.sdaReason);
    EXPECT_EQ(disks[0].healthReason, "");
    if (c.sdaReport && std::string(c.sdaHealth) != "Unknown") {
      EXPECT_EQ(disks[1].powerOnHours, 21804U);
      EXPECT_EQ(disks[1].temperature, 34.0F);
      EXPECT_FALSE(disks[1].wearPercent) << "wear is an NVMe reading";
    }
    EXPECT_EQ(disks[0].health, "Warning") << "a pass with 74 % of the rated wear used";
    EXPECT_EQ(disks[0].wearPercent, 74.0F);
    EXPECT_EQ(disks[0].temperature, 41.0F);
    EXPECT_EQ(disks[0].powerOnHours, 9120U);
  }
}

TEST(LinuxDiskHealthTest, ExitCodeAndAttributeRules) {
  struct Case {
    const char* name;
    std::string report;
    int exitCode;
    const char* health;
  };
  const auto attribute = [](int value, int threshold, const char* whenFailed) {
    return R"({"smart_status":{"passed":true},"ata_smart_attributes":{"table":[{"id":5,"value":)" +
           std::to_string(value) + R"(,"thresh":)" + std::to_string(threshold) +
           R"(,"when_failed":")" + whenFailed + R"("}]}})";
  };
  const Case cases[] = {
      {"passedHealthy", attribute(100, 10, ""), 0, "Healthy"},
      {"atThresholdNow", attribute(10, 10, ""), 0, "Failing"},
      {"whenFailedNow", attribute(50, 10, "now"), 0, "Failing"},
      {"failedInThePast", attribute(100, 10, "past"), 0, "Warning"},
      {"noThreshold", attribute(0, 0, ""), 0, "Healthy"},
      {"exitSaysFailing", attribute(100, 10, ""), 8, "Failing"},
      {"exitSaysPastThreshold", attribute(100, 10, ""), 32, "Warning"},
      {"didNotPass", R"({"smart_status":{"passed":false}})", 8, "Failing"},
      {"noAssessment", R"({"ata_smart_attributes":{"table":[]}})", 4, "Unknown"},
  };
  for (const Case& c : cases) {
    bridge::DiskHealthData disk;
    disk.kind = "HDD";
    disk.health = "Unknown";
    apply_smartctl_report(disk, c.report, c.exitCode);
    EXPECT_EQ(disk.health, c.health) << c.name;
  }
}

// --- Privacy permissions ---

constexpr const char* kQuery =
    "SELECT service, client, auth_value FROM access WHERE client IS NOT NULL;";

std::string sqlite_key(const std::string& db) {
  return "sqlite3 -separator | " + db + " " + kQuery;
}

TEST(PrivacyTest, WithoutReadableDatabasesTheCommonServicesAreListedEmpty) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  const auto list = mac_privacy_permissions("/Users/ana");
  ASSERT_EQ(list.size(), 15U);
  EXPECT_EQ(list[0].service, "kTCCServiceCamera");
  EXPECT_EQ(list[0].label, "Camera");
  EXPECT_EQ(list[14].service, "kTCCServiceAppleEvents");
  for (const auto& p : list) EXPECT_TRUE(p.apps.empty());
  EXPECT_EQ(list_privacy_permissions().size(), 15U) << "Linux answers the common services";
}

TEST(PrivacyTest, ReadsBothDatabasesSortedByLabel) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.answer(sqlite_key("/Users/ana/Library/Application Support/com.apple.TCC/TCC.db"),
                "kTCCServiceAppleEvents|com.example.Editor|2\n"
                "kTCCServiceAccessibility|/usr/local/bin/helper|0\n"
                "kTCCServiceNewThing|org.tool|x\n"
                "kTCCServiceCamera| |2\n"
                "short|line\n");
  runner.answer(sqlite_key("/Library/Application Support/com.apple.TCC/TCC.db"),
                "kTCCServiceAppleEvents|com.example.Editor|3\n");
  runner.answer("mdfind kMDItemCFBundleIdentifier = com.example.Editor",
                "/Applications/Example Editor.app\n/Other.app\n");
  const auto list = mac_privacy_permissions("/Users/ana");
  ASSERT_EQ(list.size(), 3U);
  EXPECT_EQ(list[0].label, "Accessibility");
  EXPECT_EQ(list[1].label, "Automation");
  EXPECT_EQ(list[2].label, "kTCCServiceNewThing") << "unknown identifiers sort after the table";
  ASSERT_EQ(list[0].apps.size(), 1U);
  EXPECT_EQ(list[0].apps[0].name, "/usr/local/bin/helper")
      << "a client without a dot is its own name";
  EXPECT_FALSE(list[0].apps[0].allowed);
  ASSERT_EQ(list[1].apps.size(), 2U) << "user entry first, then the system entry";
  EXPECT_EQ(list[1].apps[0].name, "Example Editor");
  EXPECT_TRUE(list[1].apps[0].allowed);
  EXPECT_TRUE(list[1].apps[1].allowed);
  EXPECT_FALSE(list[2].apps[0].allowed) << "a value that is no number is not allowed";
  EXPECT_EQ(list[2].apps[0].name, "tool");
}

TEST(PrivacyTest, ClientNamesAndLabels) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  runner.answer("mdfind kMDItemCFBundleIdentifier = com.a.b", "/Applications/Notes\n");
  EXPECT_EQ(tcc_client_name("com.a.b"), "b") << "a result that is no application bundle";
  EXPECT_EQ(tcc_client_name("plainname"), "plainname");
  runner.answer("mdfind kMDItemCFBundleIdentifier = x.y", "/A/Double.app.app\n", 1 << 8);
  EXPECT_EQ(tcc_client_name("x.y"), "Double");
  EXPECT_EQ(tcc_service_label("kTCCServiceSystemPolicyAllFiles"), "Full Disk Access");
  EXPECT_EQ(tcc_service_label("kTCCServiceCAMERA"), "kTCCServiceCAMERA");
}

}  // namespace
}  // namespace zt::monitor
