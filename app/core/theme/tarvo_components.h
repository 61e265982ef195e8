#pragma once

#include "core/theme/tarvo_surfaces.h"
#include "theme/theme_data.h"

namespace zt::app::tarvo_components {

// The application's look of the controls: buttons, toggles, inputs, menus, tooltips,
// dialogs, chips and sliders take their colours from the surface set and the theme's
// accent (its scheme primary), their texts from its text theme.
kit::ComponentStyles styles(const kit::ThemeData& theme, const TarvoSurfaces& s,
                            const StatusColours& status);

// `theme` with the application's control styles installed.
void apply(kit::ThemeData& theme, const TarvoSurfaces& s, const StatusColours& status);

// The modal barrier colour and the colour of the shadow under floating boxes.
QColor scrim(bool dark);
QColor float1(bool dark);

}  // namespace zt::app::tarvo_components
