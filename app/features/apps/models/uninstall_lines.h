#pragma once

#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::apps {

// A line of the uninstaller's answer in plain words of the language in force: its refusals
// ("\tBlocked: <path> (<reason>)"), missing targets and the fixed phrases of a Linux removal
// are worded by the catalogue; a tool's own message is kept as the tool said it, and any
// other line is shown as it came, without its tab.
QString uninstallLineText(const QString& line, const AppLocalizations& l);

// The reason of a refusal (what stands between the parentheses of its line) in plain words;
// nothing for a reason the catalogue does not word.
std::optional<QString> keptReasonText(const QString& reason, const AppLocalizations& l);

}  // namespace zt::app::apps
