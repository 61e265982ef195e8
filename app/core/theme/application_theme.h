#pragma once

namespace zt::app {

// Registers the bundled fonts and makes the application's dark theme the fallback of items
// outside any theme scope (until the root sets the theme of the current mode).
void installApplicationTheme();

}  // namespace zt::app
