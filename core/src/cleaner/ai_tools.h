#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/scan_context.h"

namespace zt::cleaner {

// The data that AI coding assistants run from the command line leave behind (Claude Code,
// Codex CLI, Gemini CLI, the Cowork virtual machines of the Claude desktop application):
// each old entry directly inside one of their known folders.
std::vector<JunkItem> scan_ai_tool_caches(const CategoryScanContext& context);

// How a Claude Code project folder name (the project path with every character other than
// an ASCII letter or digit turned into "-") is shown: "~" for the home folder itself, the rest
// below the home folder, or the name unchanged.
std::string claude_project_display_name(std::string_view name, std::string_view encodedHome);

// The home folder as Claude Code encodes it in project folder names.
std::string encode_claude_path(std::string_view path);

// "cleanupPeriodDays" of Claude Code's settings.json when it is a non-negative integer, else 30.
std::uint64_t claude_session_retention_days(const std::filesystem::path& settingsFile);

// The paths whose last name is exactly `length` ASCII digits, order kept.
std::vector<std::filesystem::path> keep_digit_names(std::vector<std::filesystem::path> paths,
                                                    std::size_t length);

}  // namespace zt::cleaner
