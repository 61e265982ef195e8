#include "network/wifi.h"

#include <gtest/gtest.h>

#include "engines/probes_engine.h"
#include "network/network_fixture.h"
#include "support/fake_command_runner.h"
#include "zt_bridge/core_records.h"

namespace zt::network {
namespace {

using testing::FakeCommandRunner;
using testing::network_fixture;

TEST(WifiTest, ReadsTheCurrentAssociationFromTheTool) {
  const auto info = parse_airport_info(network_fixture("airport_info.txt"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ssid, "Home: 5G") << "split at the first colon only";
  EXPECT_EQ(info->bssid, "A4:77:33:0A:0B:0C");
  EXPECT_EQ(info->security, "WPA2 Personal");
  EXPECT_EQ(info->channel, 149);
  EXPECT_EQ(info->band, 1);
  EXPECT_EQ(info->rssiDbm, -55);
  EXPECT_EQ(info->noiseDbm, -92);
  EXPECT_FLOAT_EQ(info->txRateMbps, 866.0F);

  EXPECT_FALSE(parse_airport_info("SSID: Home\nchannel: 6\n")) << "no state line";
  EXPECT_FALSE(parse_airport_info("state: init\nSSID: Home\n"));
  EXPECT_FALSE(parse_airport_info("state: running\n"));
  const auto odd = parse_airport_info("state: running\nSSID: x\nchannel: +\nagrCtlRSSI: -55 dBm\n");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->channel, 0);
  EXPECT_EQ(odd->rssiDbm, 0);
}

TEST(WifiTest, BandsAndSecurityLabels) {
  for (const auto& [channel, band] : std::vector<std::pair<int, int>>{
           {0, 0}, {1, 0}, {14, 0}, {15, 0}, {31, 0}, {32, 1}, {177, 1}, {178, 2}, {255, 2}}) {
    EXPECT_EQ(band_for_channel(static_cast<std::uint8_t>(channel)), band) << channel;
  }
  EXPECT_EQ(link_auth_label("wpa2-psk"), "WPA2 Personal");
  EXPECT_EQ(link_auth_label("wpa3-sae"), "WPA3");
  EXPECT_EQ(link_auth_label("wpa2-wpa3-psk"), "WPA2/WPA3");
  EXPECT_EQ(link_auth_label("wpa2-802.1x"), "WPA2 Enterprise");
  EXPECT_EQ(link_auth_label("open"), "Open");
  EXPECT_EQ(link_auth_label("Mystery"), "Mystery");
  EXPECT_EQ(wifi_security_label("WPA(PSK/TKIP/TKIP) WPA2(PSK/AES/AES)"), "WPA2 Personal");
  EXPECT_EQ(wifi_security_label("WPA2(802.1X/AES/AES)"), "WPA2 Enterprise");
  EXPECT_EQ(wifi_security_label("WPA2(802.1x/AES/AES)"), "WPA2 Personal") << "case-sensitive";
  EXPECT_EQ(wifi_security_label("  "), "Open");
  EXPECT_EQ(wifi_security_label("--"), "Open");
  EXPECT_EQ(wifi_security_label("NONE"), "NONE");
  EXPECT_EQ(wifi_security_label("WEP"), "WEP");
}

TEST(WifiTest, ReadsTheScanTable) {
  auto networks = parse_airport_scan(network_fixture("airport_scan.txt"), "A4:77:33:0A:0B:0C");
  sort_by_signal(networks);
  ASSERT_EQ(networks.size(), 5U);
  EXPECT_EQ(networks[0].ssid, "Café Straße");
  EXPECT_EQ(networks[0].security, "NONE");
  EXPECT_EQ(networks[0].channel, 6);
  EXPECT_EQ(networks[1].ssid, "Home 5G");
  EXPECT_EQ(networks[1].bssid, "a4:77:33:0a:0b:0c");
  EXPECT_EQ(networks[1].rssiDbm, -55);
  EXPECT_EQ(networks[1].channel, 149);
  EXPECT_EQ(networks[1].band, 1);
  EXPECT_TRUE(networks[1].isCurrent) << "addresses compare without case";
  EXPECT_EQ(networks[1].security, "WPA2 Personal");
  EXPECT_EQ(networks[2].ssid, "Modern6");
  EXPECT_EQ(networks[2].band, 2);
  EXPECT_EQ(networks[2].security, "WPA2/WPA3");
  EXPECT_EQ(networks[3].ssid, "Home 5G") << "one entry per access point; equal signals keep order";
  EXPECT_FALSE(networks[3].isCurrent);
  EXPECT_EQ(networks[4].ssid, "OfficeNet");
  EXPECT_EQ(networks[4].security, "WPA2 Personal") << "the tool writes 802.1x in lower case";

  EXPECT_TRUE(parse_airport_scan("NAME ADDRESS RSSI\nfoo 00:11:22:33:44:55 -40\n", {}).empty())
      << "no SSID column";
  EXPECT_TRUE(parse_airport_scan("", {}).empty());
}

TEST(WifiTest, CutsNamesAtCharacterBoundaries) {
  // The SSID column ends inside the two-byte "é".
  const auto networks =
      parse_airport_scan("   SSID BSSID\n  Caf\xC3\xA9 00:11:22:33:44:55 -40 6\n", {});
  ASSERT_EQ(networks.size(), 1U);
  EXPECT_EQ(networks[0].ssid, "Caf\xC3\xA9");
  EXPECT_EQ(networks[0].bssid, "00:11:22:33:44:55");
}

TEST(WifiTest, ReadsTheSystemReport) {
  const auto report = network_fixture("profiler_wifi.txt");
  const auto info = parse_profiler_current(report);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ssid, "Home 5G");
  EXPECT_EQ(info->channel, 149);
  EXPECT_EQ(info->band, 1);
  EXPECT_EQ(info->security, "WPA2 Personal");
  EXPECT_EQ(info->rssiDbm, -60);
  EXPECT_EQ(info->noiseDbm, -92);
  EXPECT_FLOAT_EQ(info->txRateMbps, 144.0F);

  const auto networks = parse_profiler_networks(report);
  ASSERT_EQ(networks.size(), 4U);
  EXPECT_EQ(networks[0].ssid, "Cafe Guest");
  EXPECT_EQ(networks[0].security, "None");
  EXPECT_EQ(networks[1].ssid, "Home 5G");
  EXPECT_TRUE(networks[1].isCurrent);
  EXPECT_EQ(networks[1].rssiDbm, -60);
  EXPECT_EQ(networks[1].channel, 149);
  EXPECT_EQ(networks[2].ssid, "Neighbour");
  EXPECT_EQ(networks[3].ssid, "Silent") << "equal signals keep their order";
  EXPECT_EQ(networks[3].security, "WPA3");
  for (const auto& n : networks) EXPECT_TRUE(n.bssid.empty());
}

TEST(WifiTest, AListedCurrentNetworkIsMarkedNotAdded) {
  const std::string report =
      "Current Network Information:\n  Neighbour:\n    Channel: 6\n\n"
      "Other Local Wi-Fi Networks:\n  Neighbour:\n    Signal / Noise: -50 dBm / -90 dBm\n";
  const auto networks = parse_profiler_networks(report);
  ASSERT_EQ(networks.size(), 1U);
  EXPECT_TRUE(networks[0].isCurrent);
  EXPECT_EQ(networks[0].rssiDbm, -50);
}

TEST(WifiTest, ChoosesItsSourceAndFallsBack) {
  FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  EXPECT_FALSE(mac_wifi_info(true)) << "no tool and no report";
  EXPECT_TRUE(mac_nearby_networks(true).empty());

  runner.answer("system_profiler SPAirPortDataType -json", "{}");
  runner.answer("system_profiler SPAirPortDataType", network_fixture("profiler_wifi.txt"));
  EXPECT_EQ(mac_wifi_info(false)->ssid, "Home 5G");
  EXPECT_EQ(mac_nearby_networks(false).size(), 4U);

  runner.answer(std::string(kAirportTool) + " -I", "state: scanning\nSSID: x\n");
  EXPECT_FALSE(mac_wifi_info(true)) << "the tool answered: no fallback";
  runner.answer(std::string(kAirportTool) + " -s", "");
  EXPECT_TRUE(mac_nearby_networks(true).empty()) << "an empty scan is no failure";
  runner.answer(std::string(kAirportTool) + " -s", network_fixture("airport_scan.txt"));
  const auto scanned = mac_nearby_networks(true);
  ASSERT_EQ(scanned.size(), 5U);
  EXPECT_FALSE(
      std::any_of(scanned.begin(), scanned.end(), [](const auto& n) { return n.isCurrent; }));

  EXPECT_FALSE(read_wifi_info()) << "Linux answers not available";
  EXPECT_TRUE(scan_wifi_networks().empty());
}

}  // namespace
}  // namespace zt::network
