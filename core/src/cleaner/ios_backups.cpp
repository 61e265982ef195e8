// The iOS device backups of the MobileSync folder ("iosBackups"); no minimum age applies.
#include <system_error>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/scanner_parts.h"
#include "cleaner/text_helpers.h"
#include "helpers/dir_entries.h"

namespace zt::cleaner {

// A backup folder's name for its label: names longer than 12 characters keep their first 8
// and last 4 characters around an ellipsis.
std::string shortened_backup_name(std::string_view name) {
  const auto points = decode_utf8(name);
  if (points.size() <= 12) {
    return std::string(name);
  }
  std::u32string shortened = points.substr(0, 8) + U"\u2026" + points.substr(points.size() - 4);
  return encode_utf8(shortened);
}

ScannerFindings scan_ios_backups(const CategoryScanContext& context) {
  ScannerFindings findings;
  const auto root = context.environment.in_home("Library/Application Support/MobileSync/Backup");
  if (!root || !is_folder(*root)) {
    return findings;
  }
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(*root, error)) {
    if (!is_folder(entry.path())) continue;
    const auto size = folder_size_and_newest(entry.path());
    if (qualifies(size, std::nullopt)) {
      findings.items.push_back(make_item(
          entry.path(), label("iosBackup", {shortened_backup_name(file_name_text(entry.path()))}),
          kRiskModerate, size));
    }
  }
  return findings;
}

}  // namespace zt::cleaner
