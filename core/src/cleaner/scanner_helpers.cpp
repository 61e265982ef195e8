#include "cleaner/scanner_helpers.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "cleaner/text_helpers.h"
#include "deletion/path_components.h"
#include "helpers/dir_entries.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace fs = std::filesystem;

UserFolders user_folders(const fs::path& home) {
  const auto support = home / "Library" / "Application Support";
  return UserFolders{home, support, support};
}

fs::path join_relative_path(const fs::path& base, std::string_view relative) {
  auto joined = base;
  for (const auto segment : split_text(relative, '/')) {
    if (!segment.empty()) {
      joined /= fs::path(std::string(segment));
    }
  }
  return joined;
}

bool path_less(const fs::path& a, const fs::path& b) {
  return deletion::split_components(a.native()) < deletion::split_components(b.native());
}

std::vector<fs::path> list_subfolders_sorted(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> folders;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    std::error_code typeError;
    if (entry.symlink_status(typeError).type() == fs::file_type::directory && !typeError) {
      folders.push_back(entry.path());
    }
  }
  std::sort(folders.begin(), folders.end(), path_less);
  return folders;
}

std::optional<std::map<std::string, std::string>> read_key_value_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    return std::nullopt;
  }
  const auto text = helpers::lossy_utf8(raw);
  std::map<std::string, std::string> values;
  for (auto line : split_text(text, '\n')) {
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      continue;
    }
    values[std::string(trim_unicode_space(line.substr(0, equals)))] =
        std::string(trim_unicode_space(line.substr(equals + 1)));
  }
  return values;
}

void append_items(std::vector<JunkItem>& to, std::vector<JunkItem> from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

bool has_extension(const fs::path& path, std::string_view extension) {
  return equals_ignoring_ascii_case(path.extension().string(), extension);
}

std::string file_name_text(const fs::path& path) { return helpers::shown_name(path.filename()); }

coded_text::CodedText label(std::string_view code, std::vector<std::string> args) {
  return coded_text::coded_text_from_parts(code, std::move(args));
}

JunkItem make_item(const fs::path& path, coded_text::CodedText text, std::uint8_t risk,
                   const FolderSize& size) {
  JunkItem item;
  item.path = path;
  item.label = std::move(text);
  item.risk = risk;
  item.size = size.bytes;
  item.modified = epoch_seconds(size.newest);
  return item;
}

}  // namespace zt::cleaner
