#include "features/cleaner/models/scan_category.h"

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {

QString ScanCategoryLabel::label(ScanCategory category, const AppLocalizations& l10n) {
  switch (category) {
    case ScanCategory::systemCache:
      return l10n.cleaner_categorySystemCache();
    case ScanCategory::userCache:
      return l10n.cleaner_categoryUserCache();
    case ScanCategory::browserData:
      return l10n.cleaner_categoryBrowserData();
    case ScanCategory::logs:
      return l10n.cleaner_categoryLogs();
    case ScanCategory::systemLogs:
      return l10n.cleaner_categorySystemLogs();
    case ScanCategory::downloads:
      return l10n.cleaner_categoryDownloads();
    case ScanCategory::devTools:
      return l10n.cleaner_categoryDevTools();
    case ScanCategory::cloudStorage:
      return l10n.cleaner_categoryCloudStorage();
    case ScanCategory::mail:
      return l10n.cleaner_categoryMail();
    case ScanCategory::languageFiles:
      return l10n.cleaner_categoryLanguageFiles();
    case ScanCategory::iosBackups:
      return l10n.cleaner_categoryIosBackups();
    case ScanCategory::aiTools:
      return l10n.cleaner_categoryAiTools();
    case ScanCategory::devEnvironments:
      return l10n.cleaner_categoryDevEnvironments();
    case ScanCategory::creativeApps:
      return l10n.cleaner_categoryCreativeApps();
    case ScanCategory::windowsPrefetch:
      return l10n.cleaner_categoryWindowsPrefetch();
    case ScanCategory::thumbnailCache:
      return l10n.cleaner_categoryThumbnailCache();
    case ScanCategory::deliveryOptimization:
      return l10n.cleaner_categoryDeliveryOptimization();
    case ScanCategory::windowsErrorReports:
      return l10n.cleaner_categoryWindowsErrorReports();
    case ScanCategory::windowsOld:
      return l10n.cleaner_categoryWindowsOld();
    case ScanCategory::windowsInstallerCache:
      return l10n.cleaner_categoryWindowsInstallerCache();
    case ScanCategory::eventLogsArchived:
      return l10n.cleaner_categoryEventLogsArchived();
    case ScanCategory::windowsFontCache:
      return l10n.cleaner_categoryWindowsFontCache();
    case ScanCategory::directXShaderCache:
      return l10n.cleaner_categoryDirectXShaderCache();
    case ScanCategory::windowsUpgradeLogs:
      return l10n.cleaner_categoryWindowsUpgradeLogs();
  }
  return {};
}

}  // namespace zt::app::cleaner
