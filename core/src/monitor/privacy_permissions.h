#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::monitor {

using TccServiceMap = std::map<std::string, std::vector<bridge::PrivacyAppEntry>>;

std::string tcc_service_label(std::string_view identifier);
// A readable name for a client: the application found for its bundle identifier, else the text
// after its last ".".
std::string tcc_client_name(const std::string& client);
// Adds the rows of one privacy database to `services`; true when at least one was added.
bool read_tcc_access_rows(const std::string& databasePath, TccServiceMap& services);
// The common services with no applications, answered when no database can be read.
std::vector<bridge::PrivacyPermissionData> fallback_privacy_permissions();
// Both privacy databases of macOS: the user's below `home`, then the system's.
std::vector<bridge::PrivacyPermissionData> mac_privacy_permissions(const std::string& home);

}  // namespace zt::monitor
