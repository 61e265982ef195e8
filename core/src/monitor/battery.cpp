#include "monitor/battery.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engines/probes_engine.h"
#include "helpers/path_text.h"
#include "platform/linux/power_supply.h"
#include "system_info/build_platform.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::monitor {
namespace {

// Where each value of `"key"` followed by optional blanks, "=" and optional blanks begins.
std::vector<std::string_view> ioreg_property_values(std::string_view text, std::string_view key) {
  const std::string quoted = "\"" + std::string(key) + "\"";
  std::vector<std::string_view> values;
  std::size_t from = 0;
  while (true) {
    const auto found = text.find(quoted, from);
    if (found == std::string_view::npos) return values;
    from = found + quoted.size();
    auto pos = from;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos >= text.size() || text[pos] != '=') continue;
    ++pos;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    values.push_back(text.substr(pos));
  }
}

template <class Keep>
std::string_view leading_run(std::string_view text, Keep keep) {
  std::size_t n = 0;
  while (n < text.size() && keep(static_cast<unsigned char>(text[n]))) ++n;
  return text.substr(0, n);
}

}  // namespace

std::optional<std::uint32_t> ioreg_u32(std::string_view text, std::string_view key) {
  for (auto value : ioreg_property_values(text, key)) {
    const auto digits = leading_run(value, [](unsigned char c) { return std::isdigit(c) != 0; });
    if (auto number = system_info::parse_u32(digits); number && !digits.empty()) return number;
  }
  return std::nullopt;
}

std::optional<bool> ioreg_bool(std::string_view text, std::string_view key) {
  for (auto value : ioreg_property_values(text, key)) {
    const auto word = system_info::to_lower_ascii(
        leading_run(value, [](unsigned char c) { return std::isalpha(c) != 0; }));
    if (word == "yes" || word == "true") return true;
    if (word == "no" || word == "false") return false;
  }
  return std::nullopt;
}

void set_battery_health(bridge::BatteryInfoData& info, double fullCharge, double design) {
  if (fullCharge <= 0 || design <= 0) {
    info.health = 0.0F;
    info.condition = "Unknown";
    return;
  }
  info.health = std::min(static_cast<float>(fullCharge / design * 100.0), 100.0F);
  info.condition = info.health > 80.0F ? "Normal" : "Service Recommended";
}

std::optional<bridge::BatteryInfoData> battery_from_ioreg(std::string_view text) {
  if (ioreg_bool(text, "BatteryInstalled") != true) return std::nullopt;
  const auto current = ioreg_u32(text, "CurrentCapacity");
  const auto max = ioreg_u32(text, "MaxCapacity");
  if (!current || !max) return std::nullopt;
  const auto design = ioreg_u32(text, "DesignCapacity").value_or(0);
  auto full = ioreg_u32(text, "AppleRawMaxCapacity");
  if (!full) full = ioreg_u32(text, "NominalChargeCapacity");
  // A MaxCapacity of 100 or less is a percentage, never a capacity.
  if (!full) full = *max >= 101 ? *max : 0;

  bridge::BatteryInfoData info;
  info.cycleCount = ioreg_u32(text, "CycleCount").value_or(0);
  info.charging = ioreg_bool(text, "IsCharging") == true;
  info.externalPower = ioreg_bool(text, "ExternalConnected");
  if (const auto temperature = ioreg_u32(text, "Temperature")) {
    info.temperature = static_cast<float>(static_cast<double>(*temperature) / 100.0);
  }
  if (const auto remaining = ioreg_u32(text, "TimeRemaining"); remaining && *remaining < 65535) {
    info.minutesRemaining = remaining;
  }
  const float percent =
      *max == 0 ? 0.0F : static_cast<float>(*current) / static_cast<float>(*max) * 100.0F;
  info.percent = std::clamp(percent, 0.0F, 100.0F);
  info.fullChargeCapacity = *full;
  info.designCapacity = design;
  set_battery_health(info, *full, design);
  return info;
}

std::optional<bridge::BatteryInfoData> get_battery_info() {
  if constexpr (!system_info::kBuiltForMac)
    return platform::read_power_supply_battery("/sys/class/power_supply");
  const auto output = system_info::successful_output("ioreg", {"-rc", "AppleSmartBattery"});
  if (!output) return std::nullopt;
  return battery_from_ioreg(helpers::lossy_utf8(*output));
}

}  // namespace zt::monitor
