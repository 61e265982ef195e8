#pragma once

// Old toolchain versions of rustup, nvm, pyenv and fvm, superseded Gradle distributions and
// daemon logs, and the settings folders of superseded JetBrains IDE versions.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/command_lines.h"
#include "cleaner/scan_context.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/version_pins.h"

namespace zt::cleaner {

struct ToolchainScanContext {
  FileTime now;
  UserFolders folders;
  EnvReader env;
  std::function<CommandLines()> processes;
  std::vector<std::string> projectRoots;
  HostPlatform platform = HostPlatform::MacOS;

  // The folder a variable names when it is absolute and passes the deletion check, else
  // `fallback`.
  std::filesystem::path folder_from(std::string_view variable,
                                    const std::filesystem::path& fallback) const;
};

struct RustupSettings {
  std::optional<std::string> defaultToolchain;
  std::optional<std::string> defaultHost;
  std::vector<std::string> overrides;

  bool operator==(const RustupSettings&) const = default;
};

RustupSettings read_rustup_settings(std::string_view text);

// The host part of a rustup toolchain name (stable-aarch64-apple-darwin → aarch64-apple-darwin).
std::optional<std::string> toolchain_host(std::string_view toolchain);

// Leading "v"s dropped, "."-separated numbers (unreadable parts count as 0); compared
// element-wise, a prefix being the smaller.
std::vector<std::uint64_t> toolchain_version_key(std::string_view text);

// The name with the greatest version key among those passing `filter`; the last on ties.
std::optional<std::string> newest_version(const std::vector<std::string>& names,
                                          const std::function<bool(const std::string&)>& filter);

// True when `version` is `wanted` or lies below it ("3.11" matches "3.11.4", not "3.110").
bool version_matches(std::string_view wanted, std::string_view version);

// The installed name an nvm alias leads to, following at most nine alias files. Aliases that
// are absolute or contain ".." lead nowhere.
std::optional<std::string> resolve_nvm_alias(const std::filesystem::path& nvmFolder,
                                             std::string_view alias,
                                             const std::vector<std::string>& installed);

// The version folders of `folders` whose "envs" folder holds no sub-folder.
std::vector<std::filesystem::path> drop_versions_with_envs(
    const std::vector<std::filesystem::path>& folders);

std::vector<JunkItem> scan_toolchains(const ToolchainScanContext& context);

// Gradle and JetBrains, the last two sections of the toolchain scan.
std::vector<JunkItem> scan_gradle_leftovers(const ToolchainScanContext& context);
std::vector<JunkItem> scan_jetbrains_old_versions(const ToolchainScanContext& context);

// The Gradle versions of running daemons (the argument after "…GradleDaemon").
std::vector<std::string> running_gradle_versions(const CommandLines& commandLines);

// "IntelliJIdea2024.1" → ("IntelliJIdea", "2024.1").
struct ProductVersion {
  std::string product;
  std::string version;

  bool operator==(const ProductVersion&) const = default;
};
std::optional<ProductVersion> split_alpha_prefix(std::string_view folderName);

inline constexpr std::int64_t kGradleIdleSeconds = 2'592'000;

}  // namespace zt::cleaner
