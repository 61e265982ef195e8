#include "cleaner/user_places.h"

#include "cleaner/scanner_helpers.h"
#include "deletion/deletion_check.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

struct XdgBase {
  std::string_view variable;
  std::string_view fallback;  // below the home folder
};

XdgBase xdg_base(UserBase base) {
  switch (base) {
    case UserBase::XdgCache:
      return {"XDG_CACHE_HOME", ".cache"};
    case UserBase::XdgConfig:
      return {"XDG_CONFIG_HOME", ".config"};
    case UserBase::XdgData:
      return {"XDG_DATA_HOME", ".local/share"};
    case UserBase::XdgState:
      return {"XDG_STATE_HOME", ".local/state"};
    case UserBase::Home:
      break;
  }
  return {};
}

// A base folder named by its variable is itself one of the user's data roots, which the
// deletion check refuses whole; only what lies inside it is ever offered. So the variable
// counts when it names an absolute folder that is neither a protected system place nor a
// folder holding the home folder.
std::optional<fs::path> trusted_base_folder(const std::optional<std::string>& value) {
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  const fs::path folder(*value);
  if (deletion::protected_system_root(folder)) return std::nullopt;
  return folder;
}

}  // namespace

std::optional<fs::path> user_base_folder(const ScanEnvironment& environment, UserBase base) {
  if (!environment.home) return std::nullopt;
  if (base == UserBase::Home) return environment.home;
  const auto xdg = xdg_base(base);
  if (auto named = trusted_base_folder(environment.variable(xdg.variable))) return named;
  return join_relative_path(*environment.home, xdg.fallback);
}

std::optional<fs::path> resolve_place(const ScanEnvironment& environment, UserPlace place) {
  auto base = user_base_folder(environment, place.base);
  if (!base) return std::nullopt;
  return join_relative_path(*base, place.relative);
}

}  // namespace zt::cleaner
