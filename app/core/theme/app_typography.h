#pragma once

#include <array>

#include "theme/text_style.h"

namespace zt::app::app_typography {

// The application's fifteen text styles in its three families, all in the `ink` colour of
// the brightness.
std::array<kit::TextStyle, kit::kTextRoleCount> textTheme(bool isDark);

// A "JetBrainsMono" style at normal weight.
kit::TextStyle mono(double size, const QColor& colour = QColor(), double height = 1.6);

}  // namespace zt::app::app_typography
