#include "monitor/privacy_permissions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engines/probes_engine.h"
#include "helpers/home_folders.h"
#include "helpers/path_text.h"
#include "system_info/build_platform.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::monitor {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 25> kServiceLabels = {{
    {"kTCCServiceCamera", "Camera"},
    {"kTCCServicePhotos", "Photos"},
    {"kTCCServiceCalendar", "Calendar"},
    {"kTCCServiceLocation", "Location Services"},
    {"kTCCServiceReminders", "Reminders"},
    {"kTCCServicePostEvent", "Keyboard and Mouse Control"},
    {"kTCCServiceMicrophone", "Microphone"},
    {"kTCCServiceAddressBook", "Contacts"},
    {"kTCCServiceListenEvent", "Input Monitoring"},
    {"kTCCServiceAppleEvents", "Automation"},
    {"kTCCServiceMediaLibrary", "Media & Apple Music"},
    {"kTCCServiceScreenCapture", "Screen Recording"},
    {"kTCCServiceRemoteDesktop", "Remote Desktop"},
    {"kTCCServiceAccessibility", "Accessibility"},
    {"kTCCServiceDeveloperTool", "Developer Tools"},
    {"kTCCServiceBluetoothAlways", "Bluetooth"},
    {"kTCCServiceSpeechRecognition", "Speech Recognition"},
    {"kTCCServiceSystemPolicyAllFiles", "Full Disk Access"},
    {"kTCCServiceEndpointSecurityClient", "Endpoint Security"},
    {"kTCCServiceSystemPolicyDesktopFolder", "Desktop Folder"},
    {"kTCCServiceSystemPolicySysAdminFiles", "System Admin Files"},
    {"kTCCServiceSystemPolicyNetworkVolumes", "Network Volumes"},
    {"kTCCServiceSystemPolicyDocumentsFolder", "Documents Folder"},
    {"kTCCServiceSystemPolicyDownloadsFolder", "Downloads Folder"},
    {"kTCCServiceSystemPolicyRemovableVolumes", "Removable Volumes"},
}};

constexpr std::array<std::string_view, 15> kFallbackServices = {
    "kTCCServiceCamera",
    "kTCCServiceMicrophone",
    "kTCCServiceScreenCapture",
    "kTCCServiceAccessibility",
    "kTCCServiceSystemPolicyAllFiles",
    "kTCCServiceSystemPolicyDesktopFolder",
    "kTCCServiceSystemPolicyDocumentsFolder",
    "kTCCServiceSystemPolicyDownloadsFolder",
    "kTCCServiceAddressBook",
    "kTCCServiceCalendar",
    "kTCCServiceReminders",
    "kTCCServicePhotos",
    "kTCCServiceListenEvent",
    "kTCCServiceBluetoothAlways",
    "kTCCServiceAppleEvents",
};

constexpr const char* kAccessQuery =
    "SELECT service, client, auth_value FROM access WHERE client IS NOT NULL;";

}  // namespace

std::string tcc_service_label(std::string_view identifier) {
  for (const auto& [id, label] : kServiceLabels) {
    if (id == identifier) return std::string(label);
  }
  return std::string(identifier);
}

std::string tcc_client_name(const std::string& client) {
  if (const auto output =
          system_info::started_output("mdfind", {"kMDItemCFBundleIdentifier", "=", client})) {
    const auto lines = system_info::output_lines(*output);
    if (!lines.empty() && lines.front().size() > 3 && lines.front().ends_with(".app")) {
      std::string_view name(lines.front());
      name = name.substr(name.rfind('/') + 1);
      while (name.ends_with(".app")) name.remove_suffix(4);
      return std::string(name);
    }
  }
  const auto dot = client.rfind('.');
  return dot == std::string::npos ? client : client.substr(dot + 1);
}

bool read_tcc_access_rows(const std::string& databasePath, TccServiceMap& services) {
  const auto output =
      system_info::successful_output("sqlite3", {"-separator", "|", databasePath, kAccessQuery});
  if (!output || system_info::trim(helpers::lossy_utf8(*output)).empty()) return false;
  bool added = false;
  for (const auto& line : system_info::output_lines(*output)) {
    const auto fields = system_info::split_all(line, '|');
    if (fields.size() < 3) continue;
    const auto client = std::string(system_info::trim(fields[1]));
    if (client.empty()) continue;
    const auto auth = system_info::parse_i32(system_info::trim(fields[2]));
    services[std::string(system_info::trim(fields[0]))].push_back(
        {client, tcc_client_name(client), auth == 2 || auth == 3});
    added = true;
  }
  return added;
}

std::vector<bridge::PrivacyPermissionData> fallback_privacy_permissions() {
  std::vector<bridge::PrivacyPermissionData> list;
  for (auto service : kFallbackServices) {
    list.push_back({std::string(service), tcc_service_label(service), {}});
  }
  return list;
}

std::vector<bridge::PrivacyPermissionData> mac_privacy_permissions(const std::string& home) {
  const std::string userDb = home.empty()
                                 ? std::string("Library/Application Support/com.apple.TCC/TCC.db")
                                 : home + "/Library/Application Support/com.apple.TCC/TCC.db";
  const std::string systemDb = "/Library/Application Support/com.apple.TCC/TCC.db";
  TccServiceMap services;
  const bool fromUser = read_tcc_access_rows(userDb, services);
  const bool fromSystem = read_tcc_access_rows(systemDb, services);
  if (!fromUser && !fromSystem) return fallback_privacy_permissions();
  std::vector<bridge::PrivacyPermissionData> list;
  for (auto& [service, apps] : services) {
    list.push_back({service, tcc_service_label(service), std::move(apps)});
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.label < b.label; });
  return list;
}

std::vector<bridge::PrivacyPermissionData> list_privacy_permissions() {
  // Linux keeps no per-application privacy grants: the common services are listed empty.
  if constexpr (!system_info::kBuiltForMac) return fallback_privacy_permissions();
  const auto home = helpers::home_dir();
  return mac_privacy_permissions(home ? home->native() : std::string());
}

}  // namespace zt::monitor
