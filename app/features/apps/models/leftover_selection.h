#pragma once

#include <QString>

#include "zt_bridge/app_records.h"

namespace zt::app::apps {

// Whether a leftover is ticked when the uninstall sheet opens: only when its name says for
// certain that it is the application's, in every category: the bundle identifier (alone or
// with an extension, or, for an identifier of several dot-separated parts, as whole parts of a
// longer dotted name) or the application's whole name (alone or with an extension; letters
// and digits compared, case aside). A looser match (one word of the name, the name inside a
// longer one) is offered unticked, and one that the uninstaller would refuse is never ticked.
bool preselectLeftover(const LeftoverFileData& leftover, const QString& bundleId,
                       const QString& appName);

}  // namespace zt::app::apps
