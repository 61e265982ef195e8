#include "features/settings/presenters/settings_page_view.h"

#include "l10n/app_localizations.h"

namespace zt::app::settings {

QList<SettingsSectionItem> sectionItems(SettingsSection current, const AppLocalizations& l10n) {
  QList<SettingsSectionItem> items;
  for (SettingsSection section : kSectionOrder) {
    items.append({static_cast<int>(section), sectionKey(section), sectionLabel(section, l10n),
                  sectionGlyph(section), section == current});
  }
  return items;
}

SettingsConfirmView resetConfirmView(const AppLocalizations& l10n) {
  return {l10n.settings_resetConfirmTitle(), l10n.settings_resetConfirmMessage(),
          l10n.common_cancel(), l10n.common_reset()};
}

}  // namespace zt::app::settings
