#include "cleaner/version_pins.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cleaner/scan_progress.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/text_helpers.h"
#include "cleaner/tree_walk.h"  // same_path
#include "deletion/deletion_check.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t kSmallTextLimit = 65536;
constexpr std::array<std::string_view, 5> kPinFiles{"rust-toolchain.toml", "rust-toolchain",
                                                    ".nvmrc", ".python-version", ".fvmrc"};

bool valid_utf8(std::string_view text) { return helpers::lossy_utf8(text) == text; }

std::vector<std::string_view> raw_lines(std::string_view text) {
  auto lines = split_text(text, '\n');
  for (auto& line : lines) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  return lines;
}

bool holds_pin_file(const fs::path& folder) {
  return std::any_of(kPinFiles.begin(), kPinFiles.end(), [&](std::string_view name) {
    struct stat info {};
    return ::stat((folder / name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
  });
}

}  // namespace

std::optional<std::string> read_small_text_file(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uintmax_t>(info.st_size) > kSmallTextLimit) {
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad() || text.size() > kSmallTextLimit || !valid_utf8(text)) return std::nullopt;
  return text;
}

std::vector<std::string> meaningful_lines(std::string_view text) {
  std::vector<std::string> lines;
  for (auto line : raw_lines(text)) {
    line = line.substr(0, line.find('#'));
    const auto trimmed = trim_unicode_space(line);
    if (!trimmed.empty()) lines.emplace_back(trimmed);
  }
  return lines;
}

std::optional<std::string> first_meaningful_line(std::string_view text) {
  auto lines = meaningful_lines(text);
  if (lines.empty()) return std::nullopt;
  return std::move(lines.front());
}

std::string unquote_setting_value(std::string_view text) {
  auto value = trim_unicode_space(text);
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
    const char quote = value.front();
    value.remove_prefix(1);
    value = value.substr(0, value.find(quote));
  } else {
    value = value.substr(0, value.find('#'));
  }
  return std::string(trim_unicode_space(value));
}

std::optional<std::string> rust_toolchain_pin(std::string_view text) {
  constexpr std::string_view kChannel = "channel";
  for (const auto raw : raw_lines(text)) {
    const auto line = trim_unicode_space(raw);
    if (line.size() < 7 || !line.starts_with(kChannel)) continue;
    const auto rest = trim_unicode_space(line.substr(kChannel.size()));
    if (!rest.starts_with('=')) continue;
    auto value = unquote_setting_value(rest.substr(1));
    if (value.empty()) return std::nullopt;
    return value;
  }
  if (text.find('[') == std::string_view::npos && text.find('=') == std::string_view::npos) {
    return first_meaningful_line(text);
  }
  return std::nullopt;
}

std::optional<std::string> fvmrc_pin(std::string_view text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  for (const char* key : {"flutter", "flutterSdkVersion"}) {
    const auto member = json.find(key);
    if (member != json.end() && member->is_string()) {
      auto value = std::string(trim_unicode_space(member->get<std::string>()));
      if (value.empty()) return std::nullopt;
      return value;
    }
  }
  return std::nullopt;
}

std::vector<fs::path> find_pinning_projects(const std::vector<std::string>& roots) {
  std::vector<fs::path> projects;
  // Depth-first over real sub-folders; answers false once the scan is stopped.
  std::function<bool(const fs::path&)> visit = [&](const fs::path& folder) {
    if (holds_pin_file(folder)) projects.push_back(folder);
    for (const auto& child : list_subfolders_sorted(folder)) {
      if (!report_scan_entry(child)) return false;
      const std::string name = child.filename().native();
      if (name.starts_with('.') || name == "node_modules" || !deletion::may_search_folder(child)) {
        continue;
      }
      if (!visit(child)) return false;
    }
    return true;
  };
  for (const auto& root : roots) {
    if (root.empty() || root.front() != '/' ||
        deletion::classify_deletion_target(root) == deletion::DeletionVerdict::Protected) {
      continue;
    }
    std::error_code error;
    const auto resolved = fs::canonical(root, error);
    if (error || !is_folder(resolved)) continue;
    if (!report_scan_entry(resolved) || !visit(resolved)) break;
  }
  std::sort(projects.begin(), projects.end(), path_less);
  projects.erase(std::unique(projects.begin(), projects.end(),
                             [](const fs::path& a, const fs::path& b) { return same_path(a, b); }),
                 projects.end());
  return projects;
}

std::vector<VersionPin> collect_version_pins(const std::vector<std::string>& roots) {
  std::vector<VersionPin> pins;
  for (const auto& project : find_pinning_projects(roots)) {
    const auto name = file_name_text(project);
    for (const char* file : {"rust-toolchain.toml", "rust-toolchain"}) {
      if (const auto text = read_small_text_file(project / file)) {
        if (auto value = rust_toolchain_pin(*text)) pins.push_back({*value, PinTool::Rustup, name});
      }
    }
    if (const auto text = read_small_text_file(project / ".nvmrc")) {
      if (auto line = first_meaningful_line(*text)) pins.push_back({*line, PinTool::Nvm, name});
    }
    if (const auto text = read_small_text_file(project / ".python-version")) {
      for (auto& line : meaningful_lines(*text)) pins.push_back({line, PinTool::Pyenv, name});
    }
    if (const auto text = read_small_text_file(project / ".fvmrc")) {
      if (auto value = fvmrc_pin(*text)) pins.push_back({*value, PinTool::Fvm, name});
    }
  }
  return pins;
}

}  // namespace zt::cleaner
