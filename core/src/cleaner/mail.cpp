// The data of three mail programs ("mail"); no minimum age applies.
#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/scanner_parts.h"

namespace zt::cleaner {
namespace {

// Mail stores sit a few levels deep; deeper files are messages the size need not reach.
constexpr std::size_t kMailDepth = 3;

}  // namespace

FolderSize size_mail_folder(const std::filesystem::path& folder) {
  return folder_size_and_newest(folder, kMailDepth);
}

ScannerFindings scan_mail(const CategoryScanContext& context) {
  ScannerFindings findings;
  const auto& environment = context.environment;
  if (!environment.home) {
    return findings;
  }
  const auto mail = *environment.in_home("Library/Mail");
  if (is_folder(mail)) {
    for (const auto* version : {"V10", "V9", "V8"}) {
      const auto folder = mail / version;
      if (!is_folder(folder)) continue;
      const auto size = size_mail_folder(folder);
      if (qualifies(size, std::nullopt)) {
        findings.items.push_back(
            make_item(folder, label("mailAppData", {version}), kRiskCaution, size));
      }
    }
  }
  const std::pair<const char*, const char*> wholeRoots[] = {
      {"Library/Group Containers/UBF8T346G9.Office/Outlook/Outlook 15 Profiles", "outlookCache"},
      {"Library/Thunderbird/Profiles", "thunderbirdProfiles"},
  };
  for (const auto& [relative, code] : wholeRoots) {
    const auto folder = *environment.in_home(relative);
    if (!is_folder(folder)) continue;
    const auto size = size_mail_folder(folder);
    if (qualifies(size, std::nullopt)) {
      findings.items.push_back(make_item(folder, label(code), kRiskCaution, size));
    }
  }
  return findings;
}

}  // namespace zt::cleaner
