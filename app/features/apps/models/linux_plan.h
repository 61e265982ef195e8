#pragma once

#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::apps {

// A Linux application's removal plan as the core reports it: "kind:target" on the first line,
// and for every kind that runs a tool, the command exactly as it will run on the second.
struct LinuxPlan {
  QString kind;
  QString target;
  QString command;  // empty for an AppImage, which goes to the Trash
};

// Nothing for a plan without ":".
std::optional<LinuxPlan> parseLinuxPlan(const QString& plan);

// The line of the uninstall sheet that says how a Linux application is removed: nothing
// until the plan was asked for; the "cannot tell" text when there is none; else the plan's
// kind and target ("deb:editor", an AppImage by its file name). A plan without ":" says
// nothing.
std::optional<QString> linuxPlanText(bool planRead, const std::optional<QString>& plan,
                                     const AppLocalizations& l);

}  // namespace zt::app::apps
