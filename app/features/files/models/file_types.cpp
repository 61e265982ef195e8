#include "features/files/models/file_types.h"

#include <array>

#include "l10n/app_localizations.h"

namespace zt::app::files {

namespace {

struct ThemedColor {
  QRgb dark;
  QRgb light;
};

constexpr std::array<ThemedColor, kFileClassCount> kFileTypeColors{{
    {0xFF7DAACC, 0xFF396383},
    {0xFF78A87E, 0xFF46754E},
    {0xFFC27C72, 0xFF83433B},
    {0xFFDA9DB7, 0xFF945C75},
    {0xFFBDCB87, 0xFF5B6625},
    {0xFFD8B275, 0xFF8D6A2D},
    {0xFF718CBC, 0xFF324976},
    {0xFFC09780, 0xFF67432E},
    {0xFF8E959B, 0xFF53585E},
}};

}  // namespace

QColor fileTypeColor(int fileClass, bool dark) {
  const bool known = fileClass >= 0 && fileClass < kFileClassCount;
  const ThemedColor& pair = kFileTypeColors[known ? fileClass : kFileClassCount - 1];
  return QColor::fromRgba(dark ? pair.dark : pair.light);
}

QString fileTypeLabel(const AppLocalizations& l10n, int fileClass) {
  switch (fileClass) {
    case 0:
      return l10n.files_typeDocuments();
    case 1:
      return l10n.files_typeImages();
    case 2:
      return l10n.files_typeVideo();
    case 3:
      return l10n.files_typeAudio();
    case 4:
      return l10n.files_typeCode();
    case 5:
      return l10n.files_typeArchives();
    case 6:
      return l10n.files_typeApps();
    case 7:
      return l10n.files_typeSystem();
    default:
      return l10n.files_typeOther();
  }
}

}  // namespace zt::app::files
