#pragma once

// The bridge records that the probes fill in. The bridge generates them from its schema; until
// the generated header is part of this tree, the definitions below stand in for it, field for
// field.

#if __has_include("zt_bridge/core_records.h")
#include "zt_bridge/core_records.h"
#else

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt::bridge {

struct PlatformInfo {
  std::string os{};
  std::string arch{};
  std::string version{};

  friend bool operator==(const PlatformInfo&, const PlatformInfo&) = default;
};

struct PrivacyAppEntry {
  std::string identifier{};
  std::string name{};
  bool allowed{};

  friend bool operator==(const PrivacyAppEntry&, const PrivacyAppEntry&) = default;
};

struct PrivacyPermissionData {
  std::string service{};
  std::string label{};
  std::vector<PrivacyAppEntry> apps{};

  friend bool operator==(const PrivacyPermissionData&, const PrivacyPermissionData&) = default;
};

struct SystemInfo {
  std::string osName{};
  std::string osVersion{};
  std::string kernelVersion{};
  std::string hostName{};
  std::string cpuBrand{};
  std::uint32_t cpuCores{};
  std::uint32_t gpuCores{};
  std::uint64_t memoryTotal{};
  std::uint64_t memoryUsed{};
  std::uint64_t diskTotal{};
  std::uint64_t diskUsed{};
  std::uint64_t uptime{};

  friend bool operator==(const SystemInfo&, const SystemInfo&) = default;
};

struct CpuMetricsData {
  float usage{};
  std::vector<float> perCore{};

  friend bool operator==(const CpuMetricsData&, const CpuMetricsData&) = default;
};

struct MemoryMetricsData {
  std::uint64_t total{};
  std::uint64_t used{};
  std::uint64_t free{};
  std::uint64_t swapUsed{};
  std::uint64_t swapTotal{};

  friend bool operator==(const MemoryMetricsData&, const MemoryMetricsData&) = default;
};

struct NetworkIoData {
  std::uint64_t sentPerSecond{};
  std::uint64_t receivedPerSecond{};
  std::uint64_t sentTotal{};
  std::uint64_t receivedTotal{};
  std::string interfaceName{};

  friend bool operator==(const NetworkIoData&, const NetworkIoData&) = default;
};

struct DetailedMetricsData {
  CpuMetricsData cpu{};
  MemoryMetricsData memory{};
  NetworkIoData network{};

  friend bool operator==(const DetailedMetricsData&, const DetailedMetricsData&) = default;
};

struct ProcessInfoData {
  std::uint32_t pid{};
  std::string name{};
  float cpuPercent{};
  std::uint64_t memory{};
  std::string status{};
  std::string user{};
  std::optional<std::uint32_t> threads{};

  friend bool operator==(const ProcessInfoData&, const ProcessInfoData&) = default;
};

struct BatteryInfoData {
  float percent{};
  bool charging{};
  std::optional<bool> externalPower{};
  float health{};
  std::uint32_t cycleCount{};
  std::string condition{};
  std::optional<std::uint32_t> minutesRemaining{};
  std::optional<float> temperature{};
  std::uint32_t fullChargeCapacity{};
  std::uint32_t designCapacity{};

  friend bool operator==(const BatteryInfoData&, const BatteryInfoData&) = default;
};

struct DiskHealthData {
  std::string name{};
  std::string model{};
  std::string kind{};
  std::uint64_t capacity{};
  std::string health{};
  std::optional<float> temperature{};
  std::optional<std::uint64_t> powerOnHours{};
  std::optional<float> wearPercent{};

  friend bool operator==(const DiskHealthData&, const DiskHealthData&) = default;
};

struct DnsConfigData {
  std::vector<std::string> servers{};
  std::vector<std::string> searchDomains{};

  friend bool operator==(const DnsConfigData&, const DnsConfigData&) = default;
};

struct DnsRecordData {
  std::string recordType{};
  std::string name{};
  std::string value{};
  std::uint32_t ttl{};

  friend bool operator==(const DnsRecordData&, const DnsRecordData&) = default;
};

struct TracerouteHopData {
  std::uint8_t hop{};
  std::optional<std::string> address{};
  std::optional<std::string> hostName{};
  float rttFirst{};
  float rttSecond{};
  float rttThird{};

  friend bool operator==(const TracerouteHopData&, const TracerouteHopData&) = default;
};

struct ActiveConnectionData {
  std::string process{};
  std::uint32_t pid{};
  std::string protocol{};
  std::string localAddress{};
  std::uint16_t localPort{};
  std::string remoteAddress{};
  std::uint16_t remotePort{};
  std::optional<std::string> annotation{};
  std::string state{};

  friend bool operator==(const ActiveConnectionData&, const ActiveConnectionData&) = default;
};

struct WifiInfoData {
  std::string ssid{};
  std::string bssid{};
  std::string security{};
  std::uint8_t channel{};
  std::uint8_t band{};
  std::int32_t rssiDbm{};
  std::int32_t noiseDbm{};
  float txRateMbps{};

  friend bool operator==(const WifiInfoData&, const WifiInfoData&) = default;
};

struct WifiNetworkData {
  std::string ssid{};
  std::string bssid{};
  std::uint8_t channel{};
  std::uint8_t band{};
  std::int32_t rssiDbm{};
  std::string security{};
  bool isCurrent{};

  friend bool operator==(const WifiNetworkData&, const WifiNetworkData&) = default;
};

struct NetworkDeviceData {
  std::string ip{};
  std::optional<std::string> mac{};
  std::optional<std::string> hostName{};
  std::optional<std::string> vendor{};
  std::uint8_t kind{};
  bool online{};

  friend bool operator==(const NetworkDeviceData&, const NetworkDeviceData&) = default;
};

struct PortResultData {
  std::uint16_t port{};
  std::uint8_t state{};
  std::optional<std::string> service{};
  std::optional<std::string> process{};
  std::optional<std::uint32_t> pid{};

  friend bool operator==(const PortResultData&, const PortResultData&) = default;
};

struct PortScanResultData {
  std::vector<PortResultData> results{};
  std::uint64_t durationMs{};
  std::uint32_t openCount{};
  std::uint32_t scannedCount{};

  friend bool operator==(const PortScanResultData&, const PortScanResultData&) = default;
};

}  // namespace zt::bridge

#endif
