#pragma once

#include <QString>

namespace zt::app::cleaner {

// The display name of a project-kind key that the idle-project scan reports ("rust" →
// "Rust"). Product names read the same in every language; an unknown key is shown as is.
QString projectKindLabel(const QString& key);

}  // namespace zt::app::cleaner
