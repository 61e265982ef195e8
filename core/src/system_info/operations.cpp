// The bridge operations of the system probes: each hands its engine call to the blocking pool
// and answers the operation's fixed value when that work is lost.

#include "engines/probes_engine.h"
#include "operations/blocking_operation.h"
#include "zt_bridge/core_records.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {

SystemInfo get_system_info() { return system_info::get_system_info(); }

std::string get_device_name() { return system_info::get_device_name(); }

DetailedMetricsData get_detailed_metrics() {
  return run_blocking_operation([] { return monitor::sample_detailed_metrics(); },
                                DetailedMetricsData{});
}

std::vector<ProcessInfoData> get_process_list() {
  return run_blocking_operation([] { return monitor::list_processes(); },
                                std::vector<ProcessInfoData>{});
}

bool kill_process(std::uint32_t pid, bool force) {
  return run_blocking_operation([pid, force] { return monitor::terminate_process(pid, force); },
                                false);
}

std::optional<BatteryInfoData> get_battery_info() {
  return run_blocking_operation([] { return monitor::get_battery_info(); },
                                std::optional<BatteryInfoData>{});
}

std::vector<DiskHealthData> get_disk_health() {
  return run_blocking_operation([] { return monitor::get_disk_health(); },
                                std::vector<DiskHealthData>{});
}

std::vector<PrivacyPermissionData> get_privacy_permissions() {
  return run_blocking_operation([] { return monitor::list_privacy_permissions(); },
                                std::vector<PrivacyPermissionData>{});
}

}  // namespace zt::operations
