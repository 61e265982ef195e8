#pragma once

#include "features/cleaner/models/scan_category.h"

namespace zt::app::cleaner {

// Code point of a category's glyph in the line-icon font.
int categoryIcon(ScanCategory category);

}  // namespace zt::app::cleaner
