#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/file_time.h"
#include "cleaner/folder_size.h"
#include "coded_text/coded_text.h"
#include "engines/cleaner_engine.h"
#include "helpers/dir_entries.h"

namespace zt::cleaner {

// The user's base folders as the developer scanners see them.
struct UserFolders {
  std::filesystem::path home;
  std::filesystem::path localAppData;    // Library/Application Support
  std::filesystem::path roamingAppData;  // Library/Application Support
};

UserFolders user_folders(const std::filesystem::path& home);

// `base` with each non-empty "/"-separated segment of `relative` appended.
std::filesystem::path join_relative_path(const std::filesystem::path& base,
                                         std::string_view relative);

// The sub-folders of `folder` (own type directory; links not kept), sorted component-wise.
std::vector<std::filesystem::path> list_subfolders_sorted(const std::filesystem::path& folder);

// key=value lines (keys and values trimmed; later keys win); nothing when unreadable.
std::optional<std::map<std::string, std::string>> read_key_value_file(
    const std::filesystem::path& path);

// Orders paths component by component, each component in byte order.
bool path_less(const std::filesystem::path& a, const std::filesystem::path& b);

using helpers::is_folder;

// The items of `from` moved to the end of `to`.
void append_items(std::vector<JunkItem>& to, std::vector<JunkItem> from);

// Whether the path's extension is `extension` (with its dot), in any ASCII case.
bool has_extension(const std::filesystem::path& path, std::string_view extension);

// The last component as lossy UTF-8 text (empty when there is none).
std::string file_name_text(const std::filesystem::path& path);

// A junk item made from a measured path.
JunkItem make_item(const std::filesystem::path& path, coded_text::CodedText label,
                   std::uint8_t risk, const FolderSize& size);

// Label helpers: a coded text from a static code and its arguments.
coded_text::CodedText label(std::string_view code, std::vector<std::string> args = {});

inline constexpr std::uint8_t kRiskSafe = 0;
inline constexpr std::uint8_t kRiskModerate = 1;
inline constexpr std::uint8_t kRiskCaution = 2;

}  // namespace zt::cleaner
