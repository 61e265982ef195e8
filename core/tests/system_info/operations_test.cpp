#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

TEST(SystemOperationsTest, AnswerThisMachineThroughTheBlockingPool) {
  const auto system = get_system_info();
  const auto metrics = get_detailed_metrics();
  EXPECT_EQ(metrics.cpu.perCore.size(), system.cpuCores);
  EXPECT_EQ(metrics.memory.total, system.memoryTotal);

  const auto processes = get_process_list();
  EXPECT_TRUE(std::any_of(processes.begin(), processes.end(), [](const auto& p) {
    return p.pid == static_cast<std::uint32_t>(getpid()) && p.threads.has_value();
  }));
  EXPECT_FALSE(get_device_name().empty());
}

TEST(SystemOperationsTest, KillingAMissingOrForbiddenProcessAnswersFalse) {
  EXPECT_FALSE(kill_process(0x7FFFFFF0U, false)) << "no such process";
  EXPECT_FALSE(kill_process(0, true));
  EXPECT_FALSE(kill_process(UINT32_MAX, true));
  EXPECT_FALSE(kill_process(static_cast<std::uint32_t>(getpid()), true));
}

// True when the power-supply class lists a battery that powers the system (not a device's,
// such as a wireless mouse's).
bool has_system_battery() {
  const std::filesystem::path classDir = "/sys/class/power_supply";
  std::error_code error;
  for (const auto& supply : std::filesystem::directory_iterator(classDir, error)) {
    const auto read = [&](const char* name) {
      std::ifstream in(supply.path() / name);
      std::string word;
      in >> word;
      return word;
    };
    if (read("type") == "Battery" && read("scope") != "Device") return true;
  }
  return false;
}

TEST(SystemOperationsTest, TheBatteryIsWhatThePowerSupplyClassHolds) {
  const auto battery = get_battery_info();
  if (!has_system_battery()) {
    EXPECT_FALSE(battery.has_value()) << "this machine has no battery";
    return;
  }
  ASSERT_TRUE(battery.has_value());
  EXPECT_GE(battery->percent, 0.0F);
  EXPECT_LE(battery->percent, 100.0F);
}

TEST(SystemOperationsTest, DeviceReadingsAnswerWithoutFailing) {
  for (const auto& disk : get_disk_health()) {
    EXPECT_FALSE(disk.name.empty());
    EXPECT_GT(disk.capacity, 0U);
  }
  EXPECT_EQ(get_privacy_permissions().size(), 15U);
}

}  // namespace
}  // namespace zt::operations
