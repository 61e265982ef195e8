#pragma once

#include <QString>

#include "features/cleaner/models/scan_category.h"

namespace zt::app::cleaner {

// The glyph of a category in the line-icon font.
int categoryIcon(ScanCategory category);
// The glyph of a download kind by its id ("installer", …); the plain file glyph for any
// other text.
int downloadKindIcon(const QString& kindId);

}  // namespace zt::app::cleaner
