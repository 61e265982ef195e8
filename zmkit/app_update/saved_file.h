#pragma once

#include <QString>
#include <optional>

#include "app_update/install_context.h"

namespace zt::kit {

enum class SavedFileFormat { msix, exe, msi, zip, pkg, dmg, deb, rpm, appImage, other };

// The format of a saved installer by its name's extension.
SavedFileFormat savedFileFormatOf(const QString& path);

// The command that installs a saved Linux package or makes an AppImage runnable, for the
// user to copy; none for the other formats. The application never runs it.
std::optional<QString> installCommandFor(const QString& path, const InstallContext& context);

// The text in single quotes, each quote written as '\'' so a shell reads it back unchanged.
QString shellQuote(const QString& text);

// The name of the folder that holds the file; the path itself when it has no folder.
QString updateFolderName(const QString& path);

}  // namespace zt::kit
