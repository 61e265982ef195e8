#include "core/theme/application_theme.h"

#include "core/theme/tarvo_theme.h"
#include "theme/zm_fonts.h"
#include "theme/zm_themes.h"

namespace zt::app {

void installApplicationTheme() {
  kit::ZmFonts::ensureLoaded();
  kit::ZmThemes::instance()->setFallback(tarvo_theme::of(true, QString()));
}

}  // namespace zt::app
