#include "features/cleaner/models/category_icon.h"

namespace zt::app::cleaner {

int categoryIcon(ScanCategory category) {
  switch (category) {
    case ScanCategory::systemCache:
      return 57581;  // hard-drive
    case ScanCategory::userCache:
      return 58406;  // app-window
    case ScanCategory::browserData:
      return 57576;  // globe
    case ScanCategory::logs:
      return 58463;  // scroll-text
    case ScanCategory::systemLogs:
      return 57548;  // file-text
    case ScanCategory::downloads:
      return 57522;  // download
    case ScanCategory::devTools:
      return 57491;  // code
    case ScanCategory::cloudStorage:
      return 57480;  // cloud
    case ScanCategory::mail:
      return 57615;  // mail
    case ScanCategory::languageFiles:
      return 57598;  // languages
    case ScanCategory::iosBackups:
      return 57699;  // smartphone
    case ScanCategory::aiTools:
      return 57787;  // bot
    case ScanCategory::devEnvironments:
      return 58581;  // container
    case ScanCategory::creativeApps:
      return 57821;  // palette
    case ScanCategory::windowsPrefetch:
      return 57629;  // monitor
    case ScanCategory::thumbnailCache:
      return 57590;  // image
    case ScanCategory::deliveryOptimization:
      return 57481;  // cloud-download
    case ScanCategory::windowsErrorReports:
      return 57747;  // alert-triangle
    case ScanCategory::windowsOld:
      return 57559;  // folder
    case ScanCategory::windowsInstallerCache:
      return 57641;  // package
    case ScanCategory::eventLogsArchived:
      return 57409;  // archive
    case ScanCategory::windowsFontCache:
      return 57752;  // type
    case ScanCategory::directXShaderCache:
      return 58666;  // layers-2
    case ScanCategory::windowsUpgradeLogs:
      return 58133;  // file-clock
  }
  return 57536;  // file
}

}  // namespace zt::app::cleaner
