#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::apps {

enum class StartupItemKind : std::uint8_t {
  LoginItem = 0,
  UserAgent = 1,
  SystemAgent = 2,
  Daemon = 3,
};

// The user id from "id -u"; 501 when it cannot be told.
std::uint32_t current_user_id();

// "Google Keystone Agent" for com.google.keystone.agent; labels with fewer than three
// parts stay as they are.
std::string display_name_from_label(std::string_view label);

// Labels a launchd domain ("gui/<uid>" or "system") has disabled: launchctl's answer and the
// disabled-services property list together.
std::unordered_set<std::string> disabled_launchd_labels(const std::string& domain);

// The labels launchctl print-disabled marks as disabled.
std::unordered_set<std::string> parse_print_disabled(std::string_view output);

void scan_launchd_folder(const std::filesystem::path& folder, StartupItemKind kind,
                         const std::unordered_set<std::string>& disabled,
                         std::vector<bridge::StartupItemData>& items);

// The login items System Events reports, from the names and paths answers.
std::vector<bridge::StartupItemData> login_items_from(std::string_view names,
                                                      std::string_view paths);

// Whether the last listing named this property list as a launch daemon.
bool listed_as_daemon(const std::string& path);

}  // namespace zt::apps
