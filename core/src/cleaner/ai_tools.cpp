#include "cleaner/ai_tools.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "cleaner/ai_model_stores.h"
#include "cleaner/category_scanners.h"
#include "cleaner/old_children.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/text_helpers.h"
#include "cleaner/user_places.h"

namespace zt::cleaner {
namespace fs = std::filesystem;

namespace {

bool every_entry(const fs::path&, bool) { return true; }

bool is_hex(std::string_view text) {
  return std::ranges::all_of(text,
                             [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool is_uuid_name(std::string_view name) {
  const auto parts = split_text(name, '-');
  constexpr std::array<std::size_t, 5> kLengths{8, 4, 4, 4, 12};
  if (parts.size() != kLengths.size()) return false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].size() != kLengths[i] || !is_hex(parts[i])) return false;
  }
  return true;
}

bool session_entry(const fs::path& entry, bool isFolder) {
  return isFolder ? is_uuid_name(file_name_text(entry)) : has_extension(entry, ".jsonl");
}

NameLabel fixed_label(std::string_view code, std::vector<std::string> args) {
  return [code, args = std::move(args)](const std::string&) { return label(code, args); };
}

bool has_any(const fs::path& folder, std::initializer_list<std::string_view> markers) {
  std::error_code error;
  return std::ranges::any_of(
      markers, [&](std::string_view marker) { return fs::exists(folder / marker, error); });
}

// A tool folder named by a variable counts only when it is a trusted location that holds one
// of the tool's own files; otherwise the default folder is used.
fs::path tool_folder(const ScanEnvironment& environment, std::string_view variable,
                     const fs::path& fallback, std::initializer_list<std::string_view> markers) {
  const auto named = trusted_location(environment.variable(variable));
  if (named && has_any(*named, markers)) return *named;
  return fallback;
}

fs::path claude_code_cache(const ScanEnvironment& environment, const fs::path& home) {
  switch (environment.platform) {
    case HostPlatform::MacOS:
      return home / "Library/Caches/claude-cli-nodejs";
    case HostPlatform::Windows:
      return user_folders(home).localAppData / "claude-cli-nodejs/Cache";
    case HostPlatform::Linux:
      break;
  }
  return *resolve_place(environment, {UserBase::XdgCache, "claude-cli-nodejs"});
}

bool claude_desktop_runs(RunningProcessesOnce& processes) {
  for (const auto& command : processes.get()) {
    if (command.empty()) continue;
    const fs::path program(command.front());
    if (std::ranges::any_of(program, [](const fs::path& part) { return part == "Claude.app"; })) {
      return true;
    }
  }
  return false;
}

std::vector<fs::path> digit_subfolders(const fs::path& folder, std::size_t length) {
  return keep_digit_names(list_subfolders_sorted(folder), length);
}

}  // namespace

std::string encode_claude_path(std::string_view path) {
  std::string encoded;
  for (const char32_t c : decode_utf8(path)) {
    const bool keep = c < 0x80 && std::isalnum(static_cast<int>(c));
    encoded += keep ? static_cast<char>(c) : '-';
  }
  return encoded;
}

std::string claude_project_display_name(std::string_view name, std::string_view encodedHome) {
  if (name == encodedHome) return "~";
  if (name.starts_with(encodedHome) && name.size() > encodedHome.size() + 1 &&
      name[encodedHome.size()] == '-') {
    return std::string(name.substr(encodedHome.size() + 1));
  }
  return std::string(name);
}

std::uint64_t claude_session_retention_days(const fs::path& settingsFile) {
  constexpr std::uint64_t kDefault = 30;
  std::ifstream in(settingsFile);
  if (!in) return kDefault;
  const auto root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return kDefault;
  const auto found = root.find("cleanupPeriodDays");
  if (found == root.end() || !found->is_number_integer()) return kDefault;
  if (found->is_number_unsigned()) return found->get<std::uint64_t>();
  const auto value = found->get<std::int64_t>();
  return value < 0 ? kDefault : static_cast<std::uint64_t>(value);
}

std::vector<fs::path> keep_digit_names(std::vector<fs::path> paths, std::size_t length) {
  std::erase_if(paths, [length](const fs::path& path) {
    const auto name = path.filename().string();
    return name.size() != length ||
           !std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
  });
  return paths;
}

std::vector<JunkItem> scan_ai_tool_caches(const CategoryScanContext& context) {
  const auto& environment = context.environment;
  if (!environment.home) return {};
  const auto& home = *environment.home;
  const auto cutoff = context.cutoff();
  const auto claude = tool_folder(environment, "CLAUDE_CONFIG_DIR", home / ".claude",
                                  {"settings.json", "projects", "statsig", ".claude.json"});
  const auto codex = tool_folder(environment, "CODEX_HOME", home / ".codex",
                                 {"config.toml", "sessions", "log", "auth.json"});
  std::vector<JunkItem> items;
  const auto claudeRow = [&](const fs::path& folder, std::string_view code) {
    append_items(items, list_old_children(folder, cutoff, every_entry, kRiskSafe,
                                          fixed_label(code, {"Claude Code"})));
  };
  claudeRow(claude / "debug", "aiDebugLogs");
  claudeRow(claude / "shell-snapshots", "aiShellSnapshots");
  claudeRow(claude / "paste-cache", "aiPasteCache");
  claudeRow(claude / "statsig", "toolCache");
  claudeRow(claude_code_cache(environment, home), "aiMcpLogs");

  const auto retention = std::to_string(claude_session_retention_days(claude / "settings.json"));
  const auto encodedHome = encode_claude_path(home.string());
  for (const auto& project : list_subfolders_sorted(claude / "projects")) {
    const auto shown = claude_project_display_name(file_name_text(project), encodedHome);
    append_items(items, list_old_children(project, cutoff, session_entry, kRiskCaution,
                                          fixed_label("claudeSessions", {shown, retention})));
  }

  append_items(items, list_old_children(codex / "log", cutoff, every_entry, kRiskSafe,
                                        fixed_label("toolLogs", {"Codex CLI"})));
  const auto jsonl = [](const fs::path& entry, bool isFolder) {
    return !isFolder && has_extension(entry, ".jsonl");
  };
  for (const auto& year : digit_subfolders(codex / "sessions", 4)) {
    for (const auto& month : digit_subfolders(year, 2)) {
      const auto period = year.filename().string() + "-" + month.filename().string();
      for (const auto& day : digit_subfolders(month, 2)) {
        append_items(items, list_old_children(day, cutoff, jsonl, kRiskCaution,
                                              fixed_label("aiSessions", {"Codex CLI", period})));
      }
    }
  }

  const auto json = [](const fs::path& entry, bool isFolder) {
    return !isFolder && has_extension(entry, ".json");
  };
  for (const auto& chatHome : list_subfolders_sorted(home / ".gemini/tmp")) {
    auto name = file_name_text(chatHome);
    if (name.size() == 64 && is_hex(name)) name.resize(8);
    append_items(items, list_old_children(chatHome / "chats", cutoff, json, kRiskCaution,
                                          fixed_label("aiSessions", {"Gemini CLI", name})));
  }

  const auto bundles = home / "Library/Application Support/Claude/vm_bundles";
  if (environment.platform == HostPlatform::MacOS && is_folder(bundles) &&
      !claude_desktop_runs(context.processes)) {
    append_items(items, list_old_children(
                            bundles, cutoff, every_entry, kRiskCaution,
                            [](const std::string& n) { return label("coworkVmBundle", {n}); }));
  }
  return items;
}

ScannerFindings scan_ai_tools(const CategoryScanContext& context) {
  auto items = scan_ai_tool_caches(context);
  append_items(items, scan_ai_model_stores_for(context));
  return {std::move(items), {}};
}

}  // namespace zt::cleaner
