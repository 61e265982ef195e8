#pragma once

#include <QString>
#include <optional>

#include "features/security/models/malware_scan_paths.h"

namespace zt::app::security {

// The user's download folder: where user-dirs.dirs puts it (in $XDG_CONFIG_HOME, else
// ~/.config), else ~/Downloads; none without a home folder. The download watch and the
// malware scan both read it here.
std::optional<QString> userDownloadsFolder();

// The places of the default malware scans on this machine, read afresh at each call.
MalwareScanPlaces processScanPlaces();

}  // namespace zt::app::security
