#pragma once

#include <QString>
#include <array>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// The junk categories of the cleaner, in display order. The first fourteen are the ones
// the core scans; the rest belong to the Windows build and are labelled all the same.
enum class ScanCategory {
  systemCache,
  userCache,
  browserData,
  logs,
  systemLogs,
  downloads,
  devTools,
  cloudStorage,
  mail,
  languageFiles,
  iosBackups,
  aiTools,
  devEnvironments,
  creativeApps,
  windowsPrefetch,
  thumbnailCache,
  deliveryOptimization,
  windowsErrorReports,
  windowsOld,
  windowsInstallerCache,
  eventLogsArchived,
  windowsFontCache,
  directXShaderCache,
  windowsUpgradeLogs,
};

inline constexpr std::array<ScanCategory, 24> kScanCategories{
    ScanCategory::systemCache,
    ScanCategory::userCache,
    ScanCategory::browserData,
    ScanCategory::logs,
    ScanCategory::systemLogs,
    ScanCategory::downloads,
    ScanCategory::devTools,
    ScanCategory::cloudStorage,
    ScanCategory::mail,
    ScanCategory::languageFiles,
    ScanCategory::iosBackups,
    ScanCategory::aiTools,
    ScanCategory::devEnvironments,
    ScanCategory::creativeApps,
    ScanCategory::windowsPrefetch,
    ScanCategory::thumbnailCache,
    ScanCategory::deliveryOptimization,
    ScanCategory::windowsErrorReports,
    ScanCategory::windowsOld,
    ScanCategory::windowsInstallerCache,
    ScanCategory::eventLogsArchived,
    ScanCategory::windowsFontCache,
    ScanCategory::directXShaderCache,
    ScanCategory::windowsUpgradeLogs,
};

struct ScanCategoryLabel {
  // The category's display name in the catalogue's language.
  static QString label(ScanCategory category, const AppLocalizations& l10n);
};

}  // namespace zt::app::cleaner
