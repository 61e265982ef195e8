#include "features/cleaner/models/junk_glyphs.h"

#include "theme/zm_glyph.h"

namespace zt::app::cleaner {

namespace ZmGlyph = kit::ZmGlyph;

int categoryIcon(ScanCategory category) {
  switch (category) {
    case ScanCategory::systemCache:
      return ZmGlyph::HardDrive;
    case ScanCategory::userCache:
      return ZmGlyph::AppWindow;
    case ScanCategory::browserData:
      return ZmGlyph::Globe;
    case ScanCategory::logs:
      return ZmGlyph::ScrollText;
    case ScanCategory::systemLogs:
      return ZmGlyph::FileText;
    case ScanCategory::downloads:
      return ZmGlyph::Download;
    case ScanCategory::devTools:
      return ZmGlyph::Code;
    case ScanCategory::cloudStorage:
      return ZmGlyph::Cloud;
    case ScanCategory::mail:
      return ZmGlyph::Mail;
    case ScanCategory::languageFiles:
      return ZmGlyph::Languages;
    case ScanCategory::iosBackups:
      return ZmGlyph::Smartphone;
    case ScanCategory::aiTools:
      return ZmGlyph::Bot;
    case ScanCategory::devEnvironments:
      return ZmGlyph::Container;
    case ScanCategory::creativeApps:
      return ZmGlyph::Palette;
    case ScanCategory::windowsPrefetch:
      return ZmGlyph::Monitor;
    case ScanCategory::thumbnailCache:
      return ZmGlyph::Image;
    case ScanCategory::deliveryOptimization:
      return ZmGlyph::CloudDownload;
    case ScanCategory::windowsErrorReports:
      return ZmGlyph::AlertTriangle;
    case ScanCategory::windowsOld:
      return ZmGlyph::Folder;
    case ScanCategory::windowsInstallerCache:
      return ZmGlyph::Package;
    case ScanCategory::eventLogsArchived:
      return ZmGlyph::Archive;
    case ScanCategory::windowsFontCache:
      return ZmGlyph::Type;
    case ScanCategory::directXShaderCache:
      return ZmGlyph::Layers2;
    case ScanCategory::windowsUpgradeLogs:
      return ZmGlyph::FileClock;
  }
  return ZmGlyph::File;
}

int downloadKindIcon(const QString& kindId) {
  if (kindId == QLatin1String("installer")) return ZmGlyph::Disc;
  if (kindId == QLatin1String("archive")) return ZmGlyph::Archive;
  if (kindId == QLatin1String("incomplete")) return ZmGlyph::FileDown;
  if (kindId == QLatin1String("duplicate")) return ZmGlyph::Copy;
  if (kindId == QLatin1String("folder")) return ZmGlyph::Folder;
  return ZmGlyph::File;
}

}  // namespace zt::app::cleaner
