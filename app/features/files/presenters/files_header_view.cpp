#include "features/files/presenters/files_header_view.h"

#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::files {

FilesHeaderView filesHeaderView(const AppLocalizations& l) {
  using namespace kit;
  return FilesHeaderView{
      l.nav_files(),
      {
          {ZmGlyph::LayoutGrid, l.files_diskMapTab(), QStringLiteral("files.tab.diskMap")},
          {ZmGlyph::Layers2, l.files_duplicatesTab(), QStringLiteral("files.tab.duplicates")},
          {ZmGlyph::FileArchive, l.files_largeFilesTab(), QStringLiteral("files.tab.largeFiles")},
          {ZmGlyph::Trash2, l.files_shredderTab(), QStringLiteral("files.tab.shredder")},
          {ZmGlyph::HardDrive, l.files_diskUtilityTab(), QStringLiteral("files.tab.diskUtility")},
      }};
}

QColor filesAccent(bool dark) { return QColor::fromRgba(dark ? 0xFF5F9EBD : 0xFF2A6A88); }

}  // namespace zt::app::files
