#pragma once

#include <QString>
#include <array>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::settings {

// The sections of the settings page, in declaration order.
enum class SettingsSection { account, general, scanning, security, network, advanced, about };

// The section list in display order.
inline constexpr std::array<SettingsSection, 7> kSectionOrder{
    SettingsSection::general, SettingsSection::scanning, SettingsSection::security,
    SettingsSection::network, SettingsSection::advanced, SettingsSection::account,
    SettingsSection::about};

// The section's name in the element keys ("general", …).
QString sectionKey(SettingsSection section);
QString sectionLabel(SettingsSection section, const AppLocalizations& l10n);
int sectionGlyph(SettingsSection section);
// The section of an index from QML; an index outside the list is General.
SettingsSection sectionAt(int index);

}  // namespace zt::app::settings
