#pragma once

#include <QString>
#include <optional>

namespace zt::app::cleaner {

// Shows the user's Trash through the desktop: the desktop's trash: location, or the Trash
// folder in the file manager when the desktop does not handle that location. Does nothing
// when no home folder is known. Failures are ignored; no program is run by name.
void openTrash(const std::optional<QString>& home);

// The freedesktop Trash's folder of removed files: $XDG_DATA_HOME/Trash/files, or
// ~/.local/share/Trash/files when XDG_DATA_HOME is unset or not absolute.
QString trashFilesFolder(const QString& home, const QString& xdgDataHome);

}  // namespace zt::app::cleaner
