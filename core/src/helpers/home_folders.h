#pragma once

#include <filesystem>
#include <optional>

namespace zt::helpers {

// The home folder: HOME when set and not empty, else the user database's record for the real
// user id, else nothing. Looked up afresh at every call.
std::optional<std::filesystem::path> home_dir_from_env();

std::optional<std::filesystem::path> home_dir();
std::optional<std::filesystem::path> home_application_support_dir();  // Library/Application Support
std::optional<std::filesystem::path> home_caches_dir();               // Library/Caches
std::optional<std::filesystem::path> home_preferences_dir();          // Library/Preferences
std::optional<std::filesystem::path> home_desktop_dir();
std::optional<std::filesystem::path> home_documents_dir();
std::optional<std::filesystem::path> home_downloads_dir();
std::optional<std::filesystem::path> home_pictures_dir();
std::optional<std::filesystem::path> home_movies_dir();

}  // namespace zt::helpers
