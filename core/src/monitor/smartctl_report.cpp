#include "monitor/smartctl_report.h"

#include <nlohmann/json.hpp>

namespace zt::monitor {
namespace {

using nlohmann::json;

// Exit-code bits of smartctl.
constexpr int kDiskFailing = 1 << 3;
constexpr int kPrefailAtThreshold = 1 << 4;
constexpr int kAttributeAtThresholdBefore = 1 << 5;

constexpr float kWearWarning = 70.0F;
constexpr float kWearFailing = 90.0F;

const json* member(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

template <typename T>
std::optional<T> number(const json& object, const char* key) {
  const json* value = member(object, key);
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->get<T>();
}

struct AttributeVerdict {
  bool failingNow = false;
  bool failedBefore = false;
};

AttributeVerdict ata_attributes(const json& report) {
  AttributeVerdict verdict;
  const json* table = member(report, "ata_smart_attributes");
  table = table != nullptr ? member(*table, "table") : nullptr;
  if (table == nullptr || !table->is_array()) return verdict;
  for (const json& attribute : *table) {
    const auto value = number<int>(attribute, "value");
    const auto threshold = number<int>(attribute, "thresh");
    if (value && threshold && *threshold > 0 && *value <= *threshold) verdict.failingNow = true;
    const json* failed = member(attribute, "when_failed");
    if (failed != nullptr && failed->is_string()) {
      if (*failed == "now") verdict.failingNow = true;
      if (*failed == "past") verdict.failedBefore = true;
    }
  }
  return verdict;
}

void take_readings(bridge::DiskHealthData& disk, const json& report) {
  if (const json* temperature = member(report, "temperature")) {
    if (const auto current = number<float>(*temperature, "current")) disk.temperature = current;
  }
  if (const json* powerOn = member(report, "power_on_time")) {
    if (const auto hours = number<std::uint64_t>(*powerOn, "hours")) disk.powerOnHours = hours;
  }
  if (disk.kind != "NVMe") return;
  if (const json* log = member(report, "nvme_smart_health_information_log")) {
    if (const auto used = number<float>(*log, "percentage_used")) disk.wearPercent = used;
  }
}

}  // namespace

void apply_smartctl_report(bridge::DiskHealthData& disk, std::string_view text, int exitCode) {
  const json report = json::parse(text, nullptr, false);
  if (report.is_discarded() || !report.is_object()) return;
  take_readings(disk, report);
  const json* status = member(report, "smart_status");
  const json* passed = status != nullptr ? member(*status, "passed") : nullptr;
  if (passed == nullptr || !passed->is_boolean()) return;
  const AttributeVerdict attributes = ata_attributes(report);
  const bool failing = !passed->get<bool>() || (exitCode & (kDiskFailing | kPrefailAtThreshold)) ||
                       attributes.failingNow ||
                       (disk.wearPercent && *disk.wearPercent >= kWearFailing);
  const bool warning = attributes.failedBefore || (exitCode & kAttributeAtThresholdBefore) ||
                       (disk.wearPercent && *disk.wearPercent >= kWearWarning);
  disk.health = failing ? "Failing" : warning ? "Warning" : "Healthy";
}

const char* smartctl_unknown_reason(std::string_view text) {
  const json report = json::parse(text, nullptr, false);
  const json* tool = member(report, "smartctl");
  const json* messages = tool != nullptr ? member(*tool, "messages") : nullptr;
  if (messages == nullptr || !messages->is_array()) return kSmartctlNoVerdict;
  for (const json& message : *messages) {
    const json* words = member(message, "string");
    if (words == nullptr || !words->is_string()) continue;
    const auto& line = words->get_ref<const std::string&>();
    if (line.find("Permission denied") != std::string::npos ||
        line.find("Operation not permitted") != std::string::npos) {
      return kSmartctlNoAccess;
    }
  }
  return kSmartctlNoVerdict;
}

}  // namespace zt::monitor
