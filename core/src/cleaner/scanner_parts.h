#pragma once

// The building blocks of the file-system families that their tests reach directly.

#include <filesystem>
#include <string>
#include <string_view>

#include "cleaner/folder_size.h"
#include "cleaner/scan_context.h"
#include "coded_text/coded_text.h"

namespace zt::cleaner {

// iOS backups: a name of more than 12 characters becomes first 8 + "…" + last 4.
std::string shortened_backup_name(std::string_view name);

// Mail: the folder sizing with a depth limit of 3.
FolderSize size_mail_folder(const std::filesystem::path& folder);

// Logs: a regular file's name that marks it as a log.
bool is_log_like_name(std::string_view fileName);

// System logs on Linux: a rotated log ("name.N", ".gz", ".xz", ".bz2", ".old"), which no service
// writes to any more; never a login database (lastlog, wtmp, btmp, faillog) nor a journal file.
bool is_rotated_system_log(std::string_view fileName);

// Downloads: the classification of a top-level file by its name; on Linux its packages and
// application bundles count as installers too.
struct DownloadKind {
  std::string_view labelCode;
  std::string_view group;
  std::uint8_t risk = 0;
};
DownloadKind classify_download(std::string_view fileName, HostPlatform platform);

}  // namespace zt::cleaner
