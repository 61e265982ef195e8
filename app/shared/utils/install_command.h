#pragma once

#include <QString>
#include <optional>

#include "core/shell/services/tarvo_platform.h"

namespace zt::app {

class AppLocalizations;

// The package that provides a system tool, per package manager; empty where none is known.
struct ToolPackages {
  QString apt;
  QString brew;
  QString winget;
};

// The packages of the system tools the application runs: smartctl, dig, nslookup,
// traceroute, crontab, systemctl, nmcli, pkexec and lsof. An unknown program has none.
ToolPackages toolPackages(const QString& program);

// The command that installs the package on the platform ("sudo apt install
// smartmontools" on Linux), or none where the platform has no package for it.
std::optional<QString> installCommand(TarvoPlatform platform, const ToolPackages& packages);

// What a probe shows in place of a result when its tool is missing: the program and how to
// install it, or only that it is not installed where no package is known.
QString missingToolText(const AppLocalizations& l10n, TarvoPlatform platform,
                        const QString& program);

}  // namespace zt::app
