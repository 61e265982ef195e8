#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::network {

inline constexpr const char* kAirportTool =
    "/System/Library/PrivateFrameworks/Apple80211.framework/Versions/Current/Resources/airport";

std::uint8_t band_for_channel(std::uint8_t channel);
std::string link_auth_label(std::string_view value);
std::string wifi_security_label(std::string_view text);

// The current association from the tool's "-I" output; nothing unless its state is "running"
// and it names a network.
std::optional<bridge::WifiInfoData> parse_airport_info(std::string_view output);
// The access point address of the "-I" output, if any.
std::optional<std::string> parse_airport_bssid(std::string_view output);
// The networks of the tool's "-s" scan table, unsorted.
std::vector<bridge::WifiNetworkData> parse_airport_scan(
    std::string_view output, const std::optional<std::string>& currentBssid);
// The current network and the networks in range from the Wi-Fi system report.
std::optional<bridge::WifiInfoData> parse_profiler_current(std::string_view report);
std::vector<bridge::WifiNetworkData> parse_profiler_networks(std::string_view report);
// Strongest signal first; equal signals keep their order.
void sort_by_signal(std::vector<bridge::WifiNetworkData>& networks);

// The macOS readers: the tool when present, else the system report.
std::optional<bridge::WifiInfoData> mac_wifi_info(bool toolPresent);
std::vector<bridge::WifiNetworkData> mac_nearby_networks(bool toolPresent);

}  // namespace zt::network
