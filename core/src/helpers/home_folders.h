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

// An XDG base folder as the programs that read it find it: the variable when it names an
// absolute path, else `belowHome` in the home folder; nothing without either. For places
// that are deleted from, the cleaner's user_base_folder also asks the deletion check.
std::optional<std::filesystem::path> xdg_base_dir(const char* variable, const char* belowHome);

}  // namespace zt::helpers
