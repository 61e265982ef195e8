#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "security/audit.h"
#include "system_info/tool_text.h"
#include "zt_bridge/core_records.h"

namespace zt::security {
namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Lines split at line feeds, a carriage return before the feed dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    auto line = text.substr(pos, end - pos);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    pos = end + 1;
  }
  return lines;
}

std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && is_space(line[pos])) ++pos;
    if (pos >= line.size()) break;
    const auto start = pos;
    while (pos < line.size() && !is_space(line[pos])) ++pos;
    fields.push_back(line.substr(start, pos - start));
  }
  return fields;
}

}  // namespace

std::optional<std::uint8_t> parse_firewall_state(std::string_view output) {
  constexpr std::string_view kMarker = "State = ";
  const auto at = output.find(kMarker);
  if (at == std::string_view::npos) return std::nullopt;
  const auto rest = output.substr(at + kMarker.size());
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == 0) return std::nullopt;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + digits, value);
  if (error != std::errc() || value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

std::optional<bool> parse_remote_login(std::string_view output) {
  for (const auto line : lines_of(output)) {
    if (system_info::to_lower_ascii(line).find("remote login:") == std::string::npos) continue;
    auto value = line.substr(line.find(':') + 1);
    value = value.substr(0, value.find(':'));
    const auto word = system_info::to_lower_ascii(system_info::trim(value));
    if (word == "on") return true;
    if (word == "off") return false;
    return std::nullopt;
  }
  return std::nullopt;
}

std::set<std::uint16_t> parse_listening_ports(std::string_view output) {
  std::set<std::uint16_t> ports;
  for (const auto line : lines_of(output)) {
    const auto fields = fields_of(line);
    if (fields.size() < 6 || fields.back() != "LISTEN") continue;
    auto address = fields[3];
    const auto dot = address.rfind('.');
    auto port = dot == std::string_view::npos ? address : address.substr(dot + 1);
    if (port.starts_with('+')) port.remove_prefix(1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || value > 65535) {
      continue;
    }
    ports.insert(static_cast<std::uint16_t>(value));
  }
  return ports;
}

std::uint32_t audit_score(const std::vector<bridge::AuditCheckData>& checks) {
  std::uint32_t earned = 0;
  std::uint32_t total = 0;
  for (const auto& check : checks) {
    const std::uint32_t weight = check.severity == 2 ? 20 : (check.severity == 1 ? 15 : 10);
    total += weight;
    if (check.status == 0) earned += weight;
    if (check.status == 1) earned += weight / 2;
  }
  if (total == 0) return 0;
  const double percent = std::round(static_cast<double>(earned) / total * 100.0);
  return static_cast<std::uint32_t>(std::clamp(percent, 0.0, 4294967295.0));
}

}  // namespace zt::security
