#include "network/wifi.h"

#include <sys/stat.h>

#include <algorithm>

#include "engines/probes_engine.h"
#include "system_info/build_platform.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::network {
namespace {

constexpr std::string_view kCurrentHeader = "Current Network Information:";
constexpr std::string_view kOthersHeader = "Other Local Wi-Fi Networks:";

// The channel number before any "," (the tool's "149,80"); the system report adds the band
// after a blank ("149 (5GHz, 80MHz)"), so only the first word counts.
std::uint8_t channel_of(std::string_view value) {
  const auto words = system_info::split_whitespace(system_info::before_first(value, ','));
  return words.empty() ? 0 : system_info::parse_u8(words[0]).value_or(0);
}

std::size_t indentation(std::string_view line) {
  return line.size() - system_info::trim(line).size();
}

std::int32_t dbm_of(std::string_view value) {
  return system_info::parse_i32(system_info::trim(system_info::remove_all(value, " dBm")))
      .value_or(0);
}

bool contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

bool ends_with_colon_no_double_space(std::string_view line) {
  return line.ends_with(':') && !contains(line, "  ");
}

bool is_profiler_name_line(std::string_view line) {
  return line.ends_with(':') && !contains(line, ": ");
}

// Moves a byte offset forward to the next UTF-8 character boundary, within the line.
std::size_t char_boundary(std::string_view line, std::size_t offset) {
  offset = std::min(offset, line.size());
  while (offset < line.size() && (static_cast<unsigned char>(line[offset]) & 0xC0) == 0x80)
    ++offset;
  return offset;
}

std::string_view column(std::string_view line, std::size_t from, std::size_t to) {
  from = char_boundary(line, from);
  to = char_boundary(line, to);
  if (from >= line.size() || from >= to) return {};
  return system_info::trim(line.substr(from, to - from));
}

std::size_t column_end(std::string_view header, std::string_view word) {
  const auto found = header.find(word);
  return found == std::string_view::npos ? 0 : found + word.size();
}

bool airport_tool_present() {
  static const bool present = [] {
    struct stat info {};
    return ::stat(kAirportTool, &info) == 0;
  }();
  return present;
}

// Applies one "Signal / Noise", "Security" or "Channel" line of the other-networks section.
void apply_network_key(bridge::WifiNetworkData& entry, std::string_view key,
                       std::string_view value) {
  if (key == "Signal / Noise") {
    entry.rssiDbm = dbm_of(system_info::before_first(value, '/'));
  } else if (key == "Security") {
    entry.security = wifi_security_label(value);
  } else if (key == "Channel") {
    const auto words = system_info::split_whitespace(value);
    entry.channel = words.empty() ? 0 : system_info::parse_u8(words[0]).value_or(0);
    entry.band = band_for_channel(entry.channel);
  }
}

}  // namespace

std::uint8_t band_for_channel(std::uint8_t channel) {
  if (channel >= 178) return 2;
  if (channel >= 32) return 1;
  return 0;
}

std::string link_auth_label(std::string_view value) {
  const auto lower = system_info::to_lower_ascii(value);
  if (contains(lower, "wpa2") && contains(lower, "wpa3")) return "WPA2/WPA3";
  if (contains(lower, "wpa3")) return "WPA3";
  if (contains(lower, "wpa2")) {
    if (contains(lower, "psk")) return "WPA2 Personal";
    if (contains(lower, "802.1x") || contains(lower, "eap")) return "WPA2 Enterprise";
    return "WPA2";
  }
  if (contains(lower, "wpa")) return "WPA";
  if (contains(lower, "wep")) return "WEP";
  if (contains(lower, "none") || contains(lower, "open")) return "Open";
  return std::string(value);
}

std::string wifi_security_label(std::string_view text) {
  text = system_info::trim(text);
  if (text.empty() || text == "--") return "Open";
  if (contains(text, "WPA3") && contains(text, "WPA2")) return "WPA2/WPA3";
  if (contains(text, "WPA3")) return "WPA3";
  if (contains(text, "WPA2")) {
    return contains(text, "802.1X") || contains(text, "EAP") ? "WPA2 Enterprise" : "WPA2 Personal";
  }
  if (contains(text, "WPA")) return "WPA";
  if (contains(text, "WEP")) return "WEP";
  return std::string(text);
}

std::optional<bridge::WifiInfoData> parse_airport_info(std::string_view output) {
  bridge::WifiInfoData info;
  std::string state;
  for (const auto& line : system_info::output_lines(output)) {
    const auto kv = system_info::key_value(line);
    if (!kv || system_info::trim(line).empty()) continue;
    const auto [key, value] = *kv;
    if (key == "SSID")
      info.ssid = value;
    else if (key == "BSSID")
      info.bssid = value;
    else if (key == "state")
      state = value;
    else if (key == "channel")
      info.channel = channel_of(value);
    else if (key == "link auth")
      info.security = link_auth_label(value);
    else if (key == "agrCtlRSSI")
      info.rssiDbm = system_info::parse_i32(value).value_or(0);
    else if (key == "agrCtlNoise")
      info.noiseDbm = system_info::parse_i32(value).value_or(0);
    else if (key == "lastTxRate")
      info.txRateMbps = static_cast<float>(system_info::parse_real(value).value_or(0));
  }
  if (state != "running" || info.ssid.empty()) return std::nullopt;
  info.band = band_for_channel(info.channel);
  return info;
}

std::optional<std::string> parse_airport_bssid(std::string_view output) {
  for (const auto& line : system_info::output_lines(output)) {
    const auto kv = system_info::key_value(line);
    if (kv && kv->first == "BSSID") return std::string(kv->second);
  }
  return std::nullopt;
}

std::vector<bridge::WifiNetworkData> parse_airport_scan(
    std::string_view output, const std::optional<std::string>& currentBssid) {
  const auto lines = system_info::output_lines(output);
  std::vector<bridge::WifiNetworkData> networks;
  if (lines.empty()) return networks;
  const std::string_view header = lines.front();
  const auto ssidEnd = column_end(header, "SSID");
  const auto htEnd = column_end(header, "HT");
  const auto ccEnd = column_end(header, "CC");
  const auto current =
      currentBssid ? std::optional(system_info::to_lower_ascii(*currentBssid)) : std::nullopt;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (system_info::trim(line).empty() || ssidEnd == 0) continue;
    const auto name = column(line, 0, ssidEnd);
    if (name.empty()) continue;
    std::string_view security;
    if (ccEnd != 0 && line.size() > ccEnd) {
      security = column(line, ccEnd, line.size());
    } else if (htEnd != 0) {
      security = column(line, htEnd, line.size());
    }
    // The address, signal and channel values start under their headings and run past them,
    // so they are read as the words that follow the name.
    auto words = system_info::split_whitespace(line.substr(char_boundary(line, ssidEnd)));
    std::string_view bssid;
    if (!words.empty() && words.front().find(':') != std::string_view::npos) {
      bssid = words.front();
      words.erase(words.begin());
    }
    bridge::WifiNetworkData entry;
    entry.ssid = name;
    entry.bssid = bssid;
    entry.rssiDbm = words.empty() ? 0 : system_info::parse_i32(words[0]).value_or(0);
    entry.channel = words.size() < 2 ? 0 : channel_of(words[1]);
    entry.band = band_for_channel(entry.channel);
    entry.security = wifi_security_label(security);
    entry.isCurrent = current && *current == system_info::to_lower_ascii(entry.bssid);
    networks.push_back(std::move(entry));
  }
  return networks;
}

std::optional<bridge::WifiInfoData> parse_profiler_current(std::string_view report) {
  bridge::WifiInfoData info;
  bool inside = false;
  for (const auto& raw : system_info::output_lines(report)) {
    const auto line = system_info::trim(raw);
    if (!inside) {
      inside = line == kCurrentHeader;
      continue;
    }
    if (line == kCurrentHeader) continue;
    if (line.empty()) {
      if (!info.ssid.empty()) break;
      continue;
    }
    if (ends_with_colon_no_double_space(line)) {
      if (info.ssid.empty()) info.ssid = system_info::strip_trailing(line, ':');
      continue;
    }
    const auto kv = system_info::key_value(line);
    if (!kv) continue;
    const auto [key, value] = *kv;
    if (key == "BSSID") {
      info.bssid = value;
    } else if (key == "Channel") {
      info.channel = channel_of(value);
    } else if (key == "Security") {
      info.security = value;
    } else if (key == "Transmit Rate") {
      info.txRateMbps = static_cast<float>(
          system_info::parse_real(system_info::trim(system_info::remove_all(value, " Mbps")))
              .value_or(0));
    } else if (key == "Signal / Noise") {
      const auto pieces = system_info::split_all(value, '/');
      info.rssiDbm = dbm_of(pieces[0]);
      if (pieces.size() > 1) info.noiseDbm = dbm_of(pieces[1]);
    }
  }
  if (info.ssid.empty()) return std::nullopt;
  info.band = band_for_channel(info.channel);
  return info;
}

std::vector<bridge::WifiNetworkData> parse_profiler_networks(std::string_view report) {
  std::vector<std::string> lines;
  for (const auto& raw : system_info::output_lines(report))
    lines.emplace_back(system_info::trim(raw));

  std::string currentName;
  bool inside = false;
  for (const auto& line : lines) {
    if (!inside) {
      inside = line == kCurrentHeader;
      continue;
    }
    if (line.empty() || line == kCurrentHeader) continue;
    if (is_profiler_name_line(line)) {
      currentName = system_info::strip_trailing(line, ':');
      break;
    }
  }

  std::vector<bridge::WifiNetworkData> networks;
  std::optional<bridge::WifiNetworkData> entry;
  const auto append = [&] {
    if (entry && !entry->ssid.empty()) networks.push_back(std::move(*entry));
    entry.reset();
  };
  // The section ends where the report goes back to its own level or above (the next
  // interface), so interface names are never taken for networks.
  std::optional<std::size_t> sectionIndent;
  for (const auto& raw : system_info::output_lines(report)) {
    const auto line = system_info::trim(raw);
    if (!sectionIndent) {
      if (line == kOthersHeader) sectionIndent = indentation(raw);
      continue;
    }
    if (line.empty() || line == kOthersHeader) continue;
    if (indentation(raw) <= *sectionIndent) break;
    if (is_profiler_name_line(line)) {
      append();
      entry = bridge::WifiNetworkData{};
      entry->ssid = system_info::strip_trailing(line, ':');
      continue;
    }
    const auto kv = system_info::key_value(line);
    if (kv && entry) apply_network_key(*entry, kv->first, kv->second);
  }
  append();
  for (auto& network : networks) network.isCurrent = network.ssid == currentName;

  const bool listed = std::any_of(networks.begin(), networks.end(),
                                  [&](const auto& n) { return n.ssid == currentName; });
  if (!currentName.empty() && !listed) {
    bridge::WifiNetworkData current;
    bool afterHeader = false;
    bool named = false;
    for (const auto& line : lines) {
      if (!afterHeader) {
        afterHeader = line == kCurrentHeader;
        continue;
      }
      if (line == kOthersHeader) break;
      if (!named) {
        named = is_profiler_name_line(line);
        continue;
      }
      if (const auto kv = system_info::key_value(line))
        apply_network_key(current, kv->first, kv->second);
    }
    if (named) {
      current.ssid = currentName;
      current.bssid.clear();
      current.isCurrent = true;
      networks.push_back(std::move(current));
    }
  }
  sort_by_signal(networks);
  return networks;
}

void sort_by_signal(std::vector<bridge::WifiNetworkData>& networks) {
  std::stable_sort(networks.begin(), networks.end(),
                   [](const auto& a, const auto& b) { return a.rssiDbm > b.rssiDbm; });
}

std::optional<bridge::WifiInfoData> mac_wifi_info(bool toolPresent) {
  if (toolPresent) {
    if (const auto output = system_info::successful_output(kAirportTool, {"-I"}))
      return parse_airport_info(*output);
  }
  if (!system_info::successful_output("system_profiler", {"SPAirPortDataType", "-json"}))
    return std::nullopt;
  const auto report = system_info::successful_output("system_profiler", {"SPAirPortDataType"});
  return report ? parse_profiler_current(*report) : std::nullopt;
}

std::vector<bridge::WifiNetworkData> mac_nearby_networks(bool toolPresent) {
  if (toolPresent) {
    std::optional<std::string> current;
    if (const auto info = system_info::successful_output(kAirportTool, {"-I"}))
      current = parse_airport_bssid(*info);
    if (const auto scan = system_info::successful_output(kAirportTool, {"-s"})) {
      auto networks = parse_airport_scan(*scan, current);
      sort_by_signal(networks);
      return networks;
    }
  }
  const auto report = system_info::successful_output("system_profiler", {"SPAirPortDataType"});
  return report ? parse_profiler_networks(*report) : std::vector<bridge::WifiNetworkData>{};
}

// Linux has no system-wide Wi-Fi reading here; the host's Wi-Fi channel serves the page.
std::optional<bridge::WifiInfoData> read_wifi_info() {
  if constexpr (!system_info::kBuiltForMac) return std::nullopt;
  return mac_wifi_info(airport_tool_present());
}

std::vector<bridge::WifiNetworkData> scan_wifi_networks() {
  if constexpr (!system_info::kBuiltForMac) return {};
  return mac_nearby_networks(airport_tool_present());
}

}  // namespace zt::network
