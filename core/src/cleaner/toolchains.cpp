#include "cleaner/toolchains.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "cleaner/text_helpers.h"
#include "cleaner/tool_command.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

constexpr int kNvmAliasPasses = 10;

bool is_ascii_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view strip_v(std::string_view text) {
  while (text.starts_with('v')) text.remove_prefix(1);
  return text;
}

bool is_or_starts_with_dash(std::string_view name, std::string_view prefix) {
  return name == prefix ||
         (name.size() > prefix.size() && name.starts_with(prefix) && name[prefix.size()] == '-');
}

std::vector<std::string> final_names(const std::vector<fs::path>& folders) {
  std::vector<std::string> names;
  for (const auto& folder : folders) names.push_back(file_name_text(folder));
  return names;
}

// The pins of the project roots, read once per toolchain scan and only when a version needs
// them.
class PinsOnce {
 public:
  explicit PinsOnce(const std::vector<std::string>& roots) : roots_(roots) {}
  const std::vector<VersionPin>& get() {
    if (!pins_) pins_ = collect_version_pins(roots_);
    return *pins_;
  }

 private:
  const std::vector<std::string>& roots_;
  std::optional<std::vector<VersionPin>> pins_;
};

std::string joined_projects(std::vector<std::string> projects) {
  std::sort(projects.begin(), projects.end());
  projects.erase(std::unique(projects.begin(), projects.end()), projects.end());
  std::string joined;
  for (const auto& project : projects) {
    if (!joined.empty()) joined += ", ";
    joined += project;
  }
  return joined;
}

JunkItem version_item(const fs::path& folder, std::string_view tool, const FolderSize& size,
                      std::vector<std::string> pinnedBy) {
  const auto name = file_name_text(folder);
  if (pinnedBy.empty()) {
    return make_item(folder, label("oldToolchain", {std::string(tool), name}), kRiskModerate, size);
  }
  return make_item(
      folder,
      label("oldToolchainPinned", {std::string(tool), name, joined_projects(std::move(pinnedBy))}),
      kRiskModerate, size);
}

std::vector<std::string> pinning_projects(PinsOnce& pins, PinTool tool,
                                          const std::function<bool(const std::string&)>& match) {
  std::vector<std::string> projects;
  for (const auto& pin : pins.get()) {
    if (pin.tool == tool && match(pin.version)) projects.push_back(pin.project);
  }
  return projects;
}

void scan_rustup(const ToolchainScanContext& context, PinsOnce& pins,
                 std::vector<JunkItem>& items) {
  const auto rustup = context.folder_from("RUSTUP_HOME", context.folders.home / ".rustup");
  const auto text = read_small_text_file(rustup / "settings.toml");
  if (!text) return;
  const auto settings = read_rustup_settings(*text);
  if (!settings.defaultToolchain) return;
  const auto& active = *settings.defaultToolchain;
  const auto host = settings.defaultHost ? settings.defaultHost : toolchain_host(active);
  const auto toolchains = list_subfolders_sorted(rustup / "toolchains");
  const auto names = final_names(toolchains);
  if (std::none_of(names.begin(), names.end(),
                   [&](const auto& n) { return is_or_starts_with_dash(n, active); })) {
    return;
  }
  for (std::size_t i = 0; i < toolchains.size(); ++i) {
    const auto& name = names[i];
    if (is_or_starts_with_dash(name, active)) continue;
    if (std::any_of(settings.overrides.begin(), settings.overrides.end(),
                    [&](const auto& o) { return is_or_starts_with_dash(name, o); })) {
      continue;
    }
    // The name goes to rustup as its argument: it must be the folder's own bytes, which a
    // text can carry only when they are UTF-8 (an escaped text could be another's name).
    if (name != toolchains[i].filename().native() || !is_valid_tool_argument(name)) continue;
    const auto& all = pins.get();
    if (std::any_of(all.begin(), all.end(), [&](const VersionPin& pin) {
          return pin.tool == PinTool::Rustup && !pin.version.empty() &&
                 is_or_starts_with_dash(name, pin.version);
        })) {
      continue;
    }
    const auto size = folder_size_and_newest(toolchains[i]);
    if (!qualifies(size, std::nullopt)) continue;
    const auto ownHost = toolchain_host(name);
    const bool otherPlatform = host && ownHost && *ownHost != *host;
    auto item =
        make_item(toolchains[i],
                  label(otherPlatform ? "otherPlatformToolchain" : "oldToolchain", {"Rust", name}),
                  kRiskModerate, size);
    item.toolCommand =
        ToolCommand{"rustup", "toolchain uninstall", {name}, toolchains[i].native(), size.bytes};
    items.push_back(std::move(item));
  }
}

void scan_nvm(const ToolchainScanContext& context, PinsOnce& pins, std::vector<JunkItem>& items) {
  const auto nvm = context.folder_from("NVM_DIR", context.folders.home / ".nvm");
  const auto versions = list_subfolders_sorted(nvm / "versions" / "node");
  if (versions.empty()) return;
  const auto names = final_names(versions);
  const auto active = resolve_nvm_alias(nvm, "default", names);
  if (!active) return;
  for (std::size_t i = 0; i < versions.size(); ++i) {
    const auto& name = names[i];
    if (name == *active) continue;
    const auto size = folder_size_and_newest(versions[i]);
    if (!qualifies(size, std::nullopt)) continue;
    auto pinnedBy = pinning_projects(pins, PinTool::Nvm, [&](const std::string& pin) {
      return resolve_nvm_alias(nvm, pin, names) == name;
    });
    items.push_back(version_item(versions[i], "Node.js", size, std::move(pinnedBy)));
  }
}

void scan_pyenv(const ToolchainScanContext& context, PinsOnce& pins, std::vector<JunkItem>& items) {
  const auto fallback = context.platform == HostPlatform::Windows
                            ? context.folders.home / ".pyenv" / "pyenv-win"
                            : context.folders.home / ".pyenv";
  const auto pyenv = context.folder_from("PYENV_ROOT", fallback);
  const auto versions = list_subfolders_sorted(pyenv / "versions");
  const auto text = read_small_text_file(pyenv / "version");
  const auto globals = text ? meaningful_lines(*text) : std::vector<std::string>{};
  const auto isGlobal = [&](const std::string& name) {
    return std::any_of(globals.begin(), globals.end(),
                       [&](const auto& g) { return version_matches(g, name); });
  };
  const auto names = final_names(versions);
  if (std::none_of(names.begin(), names.end(), isGlobal)) return;
  for (const auto& folder : drop_versions_with_envs(versions)) {
    const auto name = file_name_text(folder);
    if (isGlobal(name)) continue;
    const auto size = folder_size_and_newest(folder);
    if (!qualifies(size, std::nullopt)) continue;
    auto pinnedBy = pinning_projects(
        pins, PinTool::Pyenv, [&](const std::string& pin) { return version_matches(pin, name); });
    items.push_back(version_item(folder, "Python", size, std::move(pinnedBy)));
  }
}

std::optional<std::string> link_target_name(const fs::path& link) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(link, error)) || error) return std::nullopt;
  const auto target = fs::read_symlink(link, error);
  if (error) return std::nullopt;
  return file_name_text(target);
}

void scan_fvm(const ToolchainScanContext& context, PinsOnce& pins, std::vector<JunkItem>& items) {
  const auto fallback = context.platform == HostPlatform::Windows
                            ? context.folders.localAppData / "fvm"
                            : context.folders.home / "fvm";
  const auto fvm = context.folder_from("FVM_CACHE_PATH", context.folder_from("FVM_HOME", fallback));
  const auto versions = list_subfolders_sorted(fvm / "versions");
  const auto active = link_target_name(fvm / "default");
  if (!active) return;
  const auto names = final_names(versions);
  if (std::find(names.begin(), names.end(), *active) == names.end()) return;
  for (std::size_t i = 0; i < versions.size(); ++i) {
    const auto& name = names[i];
    if (name == *active) continue;
    const auto size = folder_size_and_newest(versions[i]);
    if (!qualifies(size, std::nullopt)) continue;
    auto pinnedBy =
        pinning_projects(pins, PinTool::Fvm, [&](const std::string& pin) { return pin == name; });
    items.push_back(version_item(versions[i], "Flutter", size, std::move(pinnedBy)));
  }
}

}  // namespace

fs::path ToolchainScanContext::folder_from(std::string_view variable,
                                           const fs::path& fallback) const {
  auto location = trusted_location(env ? env(variable) : std::nullopt);
  return location ? *location : fallback;
}

RustupSettings read_rustup_settings(std::string_view text) {
  RustupSettings settings;
  std::optional<std::string> section;
  for (auto raw : split_text(text, '\n')) {
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const auto line = trim_unicode_space(raw);
    if (line.starts_with('[')) {
      auto name = line.substr(1);
      while (name.ends_with(']')) name.remove_suffix(1);
      name = trim_unicode_space(name);
      section = name.empty() ? std::nullopt : std::optional<std::string>(name);
      continue;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const auto key = trim_unicode_space(line.substr(0, equals));
    auto value = unquote_setting_value(line.substr(equals + 1));
    if (value.empty()) continue;
    if (section == "overrides") {
      settings.overrides.push_back(std::move(value));
    } else if (!section && key == "default_toolchain") {
      settings.defaultToolchain = std::move(value);
    } else if (!section && key == "default_host_triple") {
      settings.defaultHost = std::move(value);
    }
  }
  return settings;
}

std::optional<std::string> toolchain_host(std::string_view toolchain) {
  const auto dash = toolchain.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto channel = toolchain.substr(0, dash);
  auto rest = toolchain.substr(dash + 1);
  const bool named = channel == "beta" || channel == "nightly" || channel == "stable";
  bool numbered = false;
  if (!named) {
    const auto parts = split_text(channel, '.');
    numbered = parts.size() > 1 && std::all_of(parts.begin(), parts.end(), is_ascii_digits);
    if (!numbered) return std::nullopt;
  }
  if (numbered && rest.size() >= 4 && rest.starts_with("beta")) {
    rest.remove_prefix(4);
    while (!rest.empty() &&
           (std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.')) {
      rest.remove_prefix(1);
    }
    if (!rest.starts_with('-')) return std::nullopt;
    rest.remove_prefix(1);
  }
  const auto isDate = [](std::string_view t) {
    for (std::size_t i = 0; i < 10; ++i) {
      const bool dashHere = i == 4 || i == 7;
      if (dashHere ? t[i] != '-' : !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    }
    return true;
  };
  if (rest.size() >= 10 && isDate(rest)) {
    if (rest.size() == 10 || rest[10] != '-') return std::nullopt;
    rest.remove_prefix(11);
  }
  if (rest.empty()) return std::nullopt;
  return std::string(rest);
}

std::vector<std::uint64_t> toolchain_version_key(std::string_view text) {
  std::vector<std::uint64_t> key;
  for (auto part : split_text(strip_v(text), '.')) {
    if (part.starts_with('+')) part.remove_prefix(1);
    std::uint64_t value = 0;
    bool valid = is_ascii_digits(part);
    for (const char c : part) {
      if (!valid) break;
      const auto digit = static_cast<std::uint64_t>(c - '0');
      if (value > (UINT64_MAX - digit) / 10) valid = false;
      value = value * 10 + digit;
    }
    key.push_back(valid ? value : 0);
  }
  return key;
}

std::optional<std::string> newest_version(const std::vector<std::string>& names,
                                          const std::function<bool(const std::string&)>& filter) {
  std::optional<std::string> best;
  std::vector<std::uint64_t> bestKey;
  for (const auto& name : names) {
    if (!filter(name)) continue;
    auto key = toolchain_version_key(name);
    if (!best || !(key < bestKey)) {
      best = name;
      bestKey = std::move(key);
    }
  }
  return best;
}

bool version_matches(std::string_view wanted, std::string_view version) {
  const auto s = strip_v(trim_unicode_space(wanted));
  const auto v = strip_v(version);
  if (s.empty()) return false;
  return v == s || (v.size() > s.size() && v.starts_with(s) && v[s.size()] == '.');
}

std::optional<std::string> resolve_nvm_alias(const fs::path& nvmFolder, std::string_view alias,
                                             const std::vector<std::string>& installed) {
  std::string current(trim_unicode_space(alias));
  if (current.empty()) return std::nullopt;
  const auto all = [](const std::string&) { return true; };
  for (int pass = 1; pass <= kNvmAliasPasses; ++pass) {
    // An alias names a file below alias/; one that climbs out or starts at the root is refused.
    if (current.find("..") != std::string::npos || current.starts_with('/')) return std::nullopt;
    if (current == "node" || current == "stable") return newest_version(installed, all);
    const auto text = read_small_text_file(join_relative_path(nvmFolder / "alias", current));
    const auto next = text ? first_meaningful_line(*text) : std::nullopt;
    if (!next) {
      return newest_version(
          installed, [&](const std::string& name) { return version_matches(current, name); });
    }
    if (pass == kNvmAliasPasses) return std::nullopt;
    current = *next;
  }
  return std::nullopt;
}

std::vector<fs::path> drop_versions_with_envs(const std::vector<fs::path>& folders) {
  std::vector<fs::path> kept;
  for (const auto& folder : folders) {
    if (list_subfolders_sorted(folder / "envs").empty()) kept.push_back(folder);
  }
  return kept;
}

std::vector<JunkItem> scan_toolchains(const ToolchainScanContext& context) {
  PinsOnce pins(context.projectRoots);
  std::vector<JunkItem> items;
  scan_rustup(context, pins, items);
  scan_nvm(context, pins, items);
  scan_pyenv(context, pins, items);
  scan_fvm(context, pins, items);
  for (auto& item : scan_gradle_leftovers(context)) items.push_back(std::move(item));
  for (auto& item : scan_jetbrains_old_versions(context)) items.push_back(std::move(item));
  return items;
}

}  // namespace zt::cleaner
