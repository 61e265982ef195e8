#pragma once

#include <QString>

#include "zt_bridge/app_records.h"

namespace zt::app::apps {

// Whether a leftover is ticked when the uninstall sheet opens. The folders that the core
// searches by name (support data, preferences, caches, launch agents) can also answer a
// loose match on one word of the name or the window class; such a leftover is offered
// unticked. One that carries the bundle identifier, or the application's whole name, is
// ticked, as is every leftover of the other categories, which are found by the bundle
// identifier or the full name only.
bool preselectLeftover(const LeftoverFileData& leftover, const QString& bundleId,
                       const QString& appName);

}  // namespace zt::app::apps
