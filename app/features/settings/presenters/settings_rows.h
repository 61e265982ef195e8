#pragma once

#include <QList>
#include <QString>

#include "features/settings/models/settings_section.h"
#include "features/settings/presenters/settings_row.h"
#include "features/settings/state/settings_values.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::settings {

// The choices of the quarantine's keep period.
inline constexpr int kQuarantineKeepChoices[] = {7, 30, 90};

// The rows of the General, Scanning, Security, Network and Advanced panels, top to bottom,
// for the values shown and the platform's name ("linux", "macos", "windows"). The Account
// and About sections are laid out on their own and have no rows here.
QList<SettingsRow> sectionRows(SettingsSection section, const SettingsValues& values,
                               const AppLocalizations& l10n, const QString& platform);

}  // namespace zt::app::settings
