#include "cleaner/old_children.h"

#include <sys/stat.h>

#include <algorithm>

#include "cleaner/scan_progress.h"
#include "helpers/dir_entries.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace fs = std::filesystem;

std::vector<JunkItem> list_old_children(const fs::path& folder, FileTime cutoff,
                                        const EntryFilter& filter, std::uint8_t risk,
                                        const NameLabel& labelFor) {
  std::vector<JunkItem> items;
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    if (!report_scan_entry(entry.path())) break;
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) != 0 || S_ISLNK(info.st_mode)) continue;
    if (!filter(entry.path(), S_ISDIR(info.st_mode))) continue;
    const auto size = folder_size_and_newest(entry.path());
    if (!qualifies(size, cutoff)) continue;
    items.push_back(make_item(entry.path(), labelFor(file_name_text(entry.path())), risk, size));
  }
  std::sort(items.begin(), items.end(),
            [](const JunkItem& a, const JunkItem& b) { return a.path.native() < b.path.native(); });
  return items;
}

std::vector<fs::path> list_dir_sorted(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(folder, error))
    entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().native() < b.filename().native();
  });
  return entries;
}

}  // namespace zt::cleaner
