// The top level of the user's download folder ("downloads"): sized sub-folders and files sorted
// into kinds by their names.
#include <sys/stat.h>

#include <array>
#include <system_error>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/scanner_parts.h"
#include "cleaner/text_helpers.h"
#include "cleaner/user_places.h"
#include "deletion/deletion_check.h"
#include "deletion/user_data_folders.h"
#include "helpers/dir_entries.h"

namespace zt::cleaner {
namespace {

constexpr std::array<std::string_view, 6> kInstallers{"dmg", "pkg", "iso", "msi", "exe", "app"};
// The packages and bundles that Linux desktops install from (extensions lower-cased).
constexpr std::array<std::string_view, 6> kLinuxInstallers{"deb",     "rpm",        "appimage",
                                                           "flatpak", "flatpakref", "snap"};
constexpr std::array<std::string_view, 9> kArchives{"gz",  "xz",  "7z",  "zip", "tar",
                                                    "bz2", "rar", "tgz", "sit"};
constexpr std::array<std::string_view, 5> kIncomplete{"tmp", "part", "partial", "download",
                                                      "crdownload"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view value) {
  for (const auto entry : list) {
    if (entry == value) return true;
  }
  return false;
}

std::optional<std::string> lowered_extension(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) {
    return std::nullopt;
  }
  return unicode_lower(name.substr(dot + 1));
}

// "name (12).ext": the text between the last " (" and the next ")" is all ASCII digits.
bool is_numbered_copy(std::string_view name) {
  const auto open = name.rfind(" (");
  if (open == std::string_view::npos) return false;
  const auto close = name.find(')', open + 2);
  if (close == std::string_view::npos || close == open + 2) return false;
  const auto digits = name.substr(open + 2, close - open - 2);
  return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// ~/Downloads; on Linux wherever user-dirs.dirs puts the download folder. A folder set to the
// home folder itself (as user-dirs does for a folder the user switched off), to a folder
// holding it or to a system location would offer far more than downloads: no folder then.
std::optional<std::filesystem::path> downloads_folder(const ScanEnvironment& environment) {
  if (!environment.home) return std::nullopt;
  if (environment.platform != HostPlatform::Linux) return environment.in_home("Downloads");
  const auto config = user_base_folder(environment, UserBase::XdgConfig);
  auto folder = deletion::user_download_folder(*environment.home, *config);
  if (deletion::protected_system_root(folder)) return std::nullopt;
  return folder;
}

}  // namespace

DownloadKind classify_download(std::string_view name, HostPlatform platform) {
  if (const auto extension = lowered_extension(name)) {
    if (listed(kInstallers, *extension) ||
        (platform == HostPlatform::Linux && listed(kLinuxInstallers, *extension))) {
      return {"installer", "installer", kRiskModerate};
    }
    if (listed(kArchives, *extension)) return {"archive", "archive", kRiskModerate};
    if (listed(kIncomplete, *extension)) return {"incompleteDownload", "incomplete", kRiskSafe};
  }
  if (is_numbered_copy(name)) return {"duplicateDownload", "duplicate", kRiskModerate};
  return {"otherDownload", "otherFile", kRiskCaution};
}

ScannerFindings scan_downloads(const CategoryScanContext& context) {
  ScannerFindings findings;
  const auto folder = downloads_folder(context.environment);
  if (!folder || !is_folder(*folder)) {
    return findings;
  }
  const auto now = file_time_now();
  const auto cutoff = std::min(time_before(now, context.options.minimumAge),
                               time_before(now, context.options.downloadsAge));
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(*folder, error)) {
    struct stat info {};
    // A link frees nothing of what it points to: it is passed over.
    if (::lstat(entry.path().c_str(), &info) != 0) continue;
    const auto name = file_name_text(entry.path());
    if (!context.options.includeHidden && name.starts_with('.')) continue;
    if (S_ISDIR(info.st_mode)) {
      const auto size = folder_size_and_newest(entry.path());
      if (qualifies(size, cutoff)) {
        auto item = make_item(entry.path(), label("downloadFolder", {name}), kRiskCaution, size);
        item.group = "folder";
        findings.items.push_back(std::move(item));
      }
    } else if (S_ISREG(info.st_mode)) {
      const auto modified = modification_time(info);
      if (!(modified < cutoff)) continue;
      const auto kind = classify_download(name, context.environment.platform);
      auto item = make_item(entry.path(), label(kind.labelCode, {name}), kind.risk,
                            regular_file_size(info));
      item.group = std::string(kind.group);
      findings.items.push_back(std::move(item));
    }
  }
  return findings;
}

}  // namespace zt::cleaner
