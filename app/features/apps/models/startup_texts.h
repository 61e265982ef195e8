#pragma once

#include <QString>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::apps {

// The core's startup-item description, made of fixed English phrases, in the language in
// force: whole phrases, the registry prefix, or parts joined by " | ". Anything that no
// rule knows stays as the core wrote it.
QString localizedStartupDescription(const QString& description, const AppLocalizations& l);
// The core's description without its "Runs at login" part: what an item switched off reads.
QString withoutRunsAtLogin(const QString& description);
// An interval in seconds: whole hours, else whole minutes, else seconds.
QString everyIntervalText(qint64 seconds, const AppLocalizations& l);

// The type badge of a startup-item kind (0 to 3; others read "Unknown") on the platform
// ("macos", "windows" or "linux").
QString startupKindLabel(int kind, const QString& platform, const AppLocalizations& l);
// The impact label: 0 low, 1 medium, anything else high.
QString startupImpactLabel(int impact, const AppLocalizations& l);
// The application bundle a startup item belongs to: its path cut after the first ".app";
// empty when the path holds none.
QString appBundleOf(const QString& path);

}  // namespace zt::app::apps
