#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "cleaner/scan_context.h"

namespace zt::cleaner {

// The folders a user's own files are kept under: the home folder and the XDG base folders.
enum class UserBase : std::uint8_t {
  Home,
  XdgCache,   // $XDG_CACHE_HOME, else ~/.cache
  XdgConfig,  // $XDG_CONFIG_HOME, else ~/.config
  XdgData,    // $XDG_DATA_HOME, else ~/.local/share
  XdgState,   // $XDG_STATE_HOME, else ~/.local/state
};

// A place relative to one of the user's base folders ("/"-separated).
struct UserPlace {
  UserBase base = UserBase::Home;
  std::string_view relative;
};

// The base folder, or nothing without a home folder. An XDG variable counts only when it names
// a trusted location (absolute and allowed by the deletion check); otherwise the default below
// the home folder applies, as it does for the tools that honour these variables.
std::optional<std::filesystem::path> user_base_folder(const ScanEnvironment& environment,
                                                      UserBase base);

// The place below its base folder, or nothing without a home folder.
std::optional<std::filesystem::path> resolve_place(const ScanEnvironment& environment,
                                                   UserPlace place);

}  // namespace zt::cleaner
