#include "platform/linux/power_supply.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "helpers/dir_entries.h"
#include "monitor/battery.h"
#include "system_info/tool_text.h"

namespace zt::platform {
namespace {

std::optional<std::string> attribute(const std::filesystem::path& dir, const char* name) {
  std::ifstream in(dir / name);
  std::string text;
  if (!in || !std::getline(in, text)) return std::nullopt;
  return std::string(system_info::trim(text));
}

std::optional<double> number(const std::filesystem::path& dir, const char* name) {
  const auto text = attribute(dir, name);
  if (!text) return std::nullopt;
  const auto value = system_info::parse_real(*text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

std::vector<std::filesystem::path> supplies(const std::filesystem::path& classDir) {
  std::error_code error;
  std::vector<std::filesystem::path> dirs;
  for (const auto& entry : helpers::readable_dir_entries(classDir, error))
    dirs.push_back(entry.path());
  std::sort(dirs.begin(), dirs.end());
  return dirs;
}

bool is_system_battery(const std::filesystem::path& dir) {
  return attribute(dir, "type") == "Battery" && attribute(dir, "scope") != "Device" &&
         attribute(dir, "present") != "0";
}

std::optional<bool> external_power(const std::vector<std::filesystem::path>& dirs) {
  std::optional<bool> online;
  for (const auto& dir : dirs) {
    const auto type = attribute(dir, "type");
    if (type != "Mains" && type != "USB") continue;
    if (const auto value = attribute(dir, "online"))
      online = online.value_or(false) || *value == "1";
  }
  return online;
}

// Charge figures in µAh when the supply reports them, else energy figures in µWh.
struct Levels {
  std::optional<double> now, full, design, rate;
};

Levels levels(const std::filesystem::path& dir, bool useCharge) {
  if (useCharge) {
    return {number(dir, "charge_now"), number(dir, "charge_full"),
            number(dir, "charge_full_design"), number(dir, "current_now")};
  }
  return {number(dir, "energy_now"), number(dir, "energy_full"), number(dir, "energy_full_design"),
          number(dir, "power_now")};
}

std::uint32_t milliamp_hours(std::optional<double> value, bool isCharge,
                             std::optional<double> microvolts) {
  if (!value) return 0;
  double mah = 0;
  if (isCharge) {
    mah = *value / 1000.0;
  } else if (microvolts && *microvolts > 0) {
    mah = *value / *microvolts * 1000.0;
  }
  return static_cast<std::uint32_t>(std::min(mah, 4294967295.0));
}

}  // namespace

std::optional<bridge::BatteryInfoData> read_power_supply_battery(
    const std::filesystem::path& classDir) {
  const auto dirs = supplies(classDir);
  const auto battery = std::find_if(dirs.begin(), dirs.end(), is_system_battery);
  if (battery == dirs.end()) return std::nullopt;
  const auto& dir = *battery;

  const bool useCharge = number(dir, "charge_full").has_value();
  const auto level = levels(dir, useCharge);
  std::optional<double> percent = number(dir, "capacity");
  if (!percent && level.now && level.full && *level.full > 0) {
    percent = *level.now / *level.full * 100.0;
  }
  if (!percent) return std::nullopt;

  bridge::BatteryInfoData info;
  const auto status = attribute(dir, "status").value_or("");
  info.percent = std::clamp(static_cast<float>(*percent), 0.0F, 100.0F);
  info.charging = status == "Charging";
  info.externalPower = external_power(dirs);
  info.cycleCount = static_cast<std::uint32_t>(number(dir, "cycle_count").value_or(0));
  if (const auto tenths = number(dir, "temp"))
    info.temperature = static_cast<float>(*tenths / 10.0);
  if (level.now && level.full && level.rate && *level.rate > 0) {
    const double left = status == "Charging"      ? *level.full - *level.now
                        : status == "Discharging" ? *level.now
                                                  : -1;
    if (left >= 0) {
      const auto minutes = static_cast<std::uint64_t>(left / *level.rate * 60.0);
      if (minutes < 65535) info.minutesRemaining = static_cast<std::uint32_t>(minutes);
    }
  }
  const auto microvolts = number(dir, "voltage_min_design");
  info.fullChargeCapacity = milliamp_hours(level.full, useCharge, microvolts);
  info.designCapacity = milliamp_hours(level.design, useCharge, microvolts);
  monitor::set_battery_health(info, level.full.value_or(0), level.design.value_or(0));
  return info;
}

}  // namespace zt::platform
