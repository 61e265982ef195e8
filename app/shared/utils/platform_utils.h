#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace zt::app::platform_utils {

// Shows the item selected in the desktop's file manager. The path travels as a file URL
// (D-Bus or the desktop service), never through a shell or as a program argument, so a
// name such as "-R" or "$(x)" is only ever a name. Failures are ignored.
void revealInFileManager(const QString& path);
// Opens the path with its default application; failures are ignored.
void openFile(const QString& path);

// The user's home folder: HOME when set and not empty, else the password database's entry
// for this user; nothing when neither knows one, so no caller ever works on "/" by accident.
std::optional<QString> homeDirectory();
std::optional<QString> homeDirectoryFrom(const std::optional<QString>& homeVariable,
                                         const std::function<std::optional<QString>()>& passwdHome);

}  // namespace zt::app::platform_utils
