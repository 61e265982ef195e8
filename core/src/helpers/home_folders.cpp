#include "helpers/home_folders.h"

#include "platform/environment.h"

namespace zt::helpers {
namespace {

std::optional<std::filesystem::path> below_home(const char* relative) {
  auto home = home_dir_from_env();
  if (!home) {
    return std::nullopt;
  }
  return *home / relative;
}

}  // namespace

std::optional<std::filesystem::path> home_dir_from_env() {
  const auto& env = platform::environment();
  if (auto home = env.variable("HOME"); home && !home->empty()) {
    return std::filesystem::path(*home);
  }
  if (auto home = env.user_database_home(); home && !home->empty()) {
    return std::filesystem::path(*home);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> home_dir() { return home_dir_from_env(); }
std::optional<std::filesystem::path> home_application_support_dir() {
  return below_home("Library/Application Support");
}
std::optional<std::filesystem::path> home_caches_dir() { return below_home("Library/Caches"); }
std::optional<std::filesystem::path> home_preferences_dir() {
  return below_home("Library/Preferences");
}
std::optional<std::filesystem::path> home_desktop_dir() { return below_home("Desktop"); }
std::optional<std::filesystem::path> home_documents_dir() { return below_home("Documents"); }
std::optional<std::filesystem::path> home_downloads_dir() { return below_home("Downloads"); }
std::optional<std::filesystem::path> home_pictures_dir() { return below_home("Pictures"); }
std::optional<std::filesystem::path> home_movies_dir() { return below_home("Movies"); }

std::optional<std::filesystem::path> xdg_base_dir(const char* variable, const char* belowHome) {
  const auto named = platform::environment().variable(variable);
  if (named && named->starts_with('/')) return std::filesystem::path(*named);
  return below_home(belowHome);
}

}  // namespace zt::helpers
