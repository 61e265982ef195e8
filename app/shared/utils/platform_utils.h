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

// The same for a path text (shared/utils/path_text.h), the form every path from the core
// takes: the file is opened by its own bytes. A file manager is shown a name that is not
// UTF-8 through its folder, the nearest one that it can be named by.
void revealPathText(const QString& pathText);
void openPathText(const QString& pathText);

// The user's home folder: HOME when set and not empty, else the password database's entry
// for this user; nothing when neither knows one, so no caller ever works on "/" by accident.
std::optional<QString> homeDirectory();
std::optional<QString> homeDirectoryFrom(const std::optional<QString>& homeVariable,
                                         const std::function<std::optional<QString>()>& passwdHome);

// The name of the user this process runs as, from the password database by the process's
// user id (never from USER, which may be unset or say anything); none without an entry.
std::optional<QString> currentUserName();

}  // namespace zt::app::platform_utils
