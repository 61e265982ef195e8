#include <gtest/gtest.h>
#include <unistd.h>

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

TEST(SystemOperationsTest, DeviceReadingsAnswerWithoutFailing) {
  static_cast<void>(get_battery_info());
  for (const auto& disk : get_disk_health()) {
    EXPECT_FALSE(disk.name.empty());
    EXPECT_GT(disk.capacity, 0U);
  }
  EXPECT_EQ(get_privacy_permissions().size(), 15U);
}

}  // namespace
}  // namespace zt::operations
