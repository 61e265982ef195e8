#pragma once

// The small text readers of the toolchain settings and the version pins that projects under
// the user's project roots set.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt::cleaner {

enum class PinTool : std::uint8_t { Rustup, Nvm, Pyenv, Fvm };

struct VersionPin {
  std::string version;
  PinTool tool = PinTool::Rustup;
  std::string project;  // the project folder's final name

  bool operator==(const VersionPin&) const = default;
};

// A regular file (links followed) of at most 64 KiB holding valid UTF-8, else nothing.
std::optional<std::string> read_small_text_file(const std::filesystem::path& path);

// Lines without "#" comments, trimmed, the empty ones dropped.
std::vector<std::string> meaningful_lines(std::string_view text);
std::optional<std::string> first_meaningful_line(std::string_view text);

// A setting's value: quoted up to the closing quote, else up to a "#" comment; trimmed.
std::string unquote_setting_value(std::string_view text);

// The channel that a rust-toolchain or rust-toolchain.toml text pins, if any.
std::optional<std::string> rust_toolchain_pin(std::string_view text);

// The Flutter version that an .fvmrc text pins, if any.
std::optional<std::string> fvmrc_pin(std::string_view text);

// The project folders below the roots that hold a pin file: absolute roots only, resolved;
// hidden folders, node_modules and folders the deletion check refuses are not entered.
// Ordered by path, no duplicates; ends early when the scan is stopped.
std::vector<std::filesystem::path> find_pinning_projects(const std::vector<std::string>& roots);

// The pins of the projects under the roots, project by project in path order.
std::vector<VersionPin> collect_version_pins(const std::vector<std::string>& roots);

}  // namespace zt::cleaner
