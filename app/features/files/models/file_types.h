#pragma once

#include <QColor>
#include <QString>

#include "features/files/models/file_type_sizes.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// The core's file classes: 0 documents, 1 images, 2 video, 3 audio, 4 code, 5 archives,
// 6 applications, 7 system, 8 other.
inline constexpr int kFileClassCount = 9;
inline constexpr int kOtherFileClass = 8;

// The colour of a class in the dark or light theme; any other value takes the last.
QColor fileTypeColor(int fileClass, bool dark);
// The label of a class; 8 and every other value read "Other".
QString fileTypeLabel(const AppLocalizations& l10n, int fileClass);

}  // namespace zt::app::files
