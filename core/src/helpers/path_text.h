#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt::helpers {

// Decodes bytes as UTF-8, putting U+FFFD in place of every invalid sequence (each maximal
// invalid subpart becomes one replacement character). Valid text comes back unchanged.
std::string lossy_utf8(std::string_view bytes);

// The text of a path as it crosses the bridge.
std::string path_text(const std::filesystem::path& path);

// A path for the user to read: exact when it is valid UTF-8, otherwise with each byte of an
// ill-formed sequence written as "\\xff". Such a text names no file: nothing acts on it.
std::string escaped_path_text(std::string_view path);

std::vector<std::string> path_texts(const std::vector<std::filesystem::path>& paths);

std::vector<std::pair<std::string, std::uint64_t>> sized_path_texts(
    const std::vector<std::pair<std::filesystem::path, std::uint64_t>>& paths);

// True when a path holds a NUL byte. No file name can, and every system call would act on
// the part before it, so such a path names no file at all.
bool holds_nul_byte(std::string_view path);

}  // namespace zt::helpers
