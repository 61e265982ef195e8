#pragma once

#include <QString>
#include <optional>

#include "features/security/services/system_files.h"

namespace zt::app::security {

// The SSH server's configuration as the server reads it: the main file with every Include
// line replaced, in place, by the files it names (a relative name is taken from /etc/ssh;
// a wildcard in the file name matches in name order; a name that matches nothing adds
// nothing). Absent when the main file or an included file exists but cannot be read.
std::optional<QString> sshdConfigText(const SystemFiles& files, const QString& path);

}  // namespace zt::app::security
