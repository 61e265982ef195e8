#include "cleaner/own_folders.h"

#include <algorithm>
#include <system_error>

#include "cleaner/user_places.h"
#include "deletion/deletion_check.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

constexpr UserBase kBases[] = {UserBase::XdgCache, UserBase::XdgConfig, UserBase::XdgData,
                               UserBase::XdgState};
constexpr const char* kDefaultBases[] = {".cache", ".config", ".local/share", ".local/state"};

void add_named_entries(const fs::path& base, std::vector<fs::path>& found) {
  std::error_code error;
  fs::directory_iterator it(base, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    if (deletion::names_this_application(it->path().filename().native())) {
      found.push_back(it->path());
    }
  }
}

}  // namespace

std::vector<fs::path> own_app_folders(const ScanEnvironment& environment) {
  std::vector<fs::path> bases;
  for (const auto base : kBases) {
    if (auto folder = user_base_folder(environment, base)) bases.push_back(std::move(*folder));
  }
  for (const auto* relative : kDefaultBases) {
    if (auto folder = environment.in_home(relative)) bases.push_back(std::move(*folder));
  }
  // The classic algorithms: clang 14's ranges take a path, itself a range of paths, for none.
  std::sort(bases.begin(), bases.end());
  bases.erase(std::unique(bases.begin(), bases.end()), bases.end());
  std::vector<fs::path> found;
  for (const auto& base : bases) add_named_entries(base, found);
  if (environment.appDataFolder && environment.appDataFolder->is_absolute()) {
    found.push_back(*environment.appDataFolder);
  }
  return found;
}

}  // namespace zt::cleaner
