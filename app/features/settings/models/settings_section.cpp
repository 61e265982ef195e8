#include "features/settings/models/settings_section.h"

#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::settings {

QString sectionKey(SettingsSection section) {
  switch (section) {
    case SettingsSection::account:
      return QStringLiteral("account");
    case SettingsSection::general:
      return QStringLiteral("general");
    case SettingsSection::scanning:
      return QStringLiteral("scanning");
    case SettingsSection::security:
      return QStringLiteral("security");
    case SettingsSection::network:
      return QStringLiteral("network");
    case SettingsSection::advanced:
      return QStringLiteral("advanced");
    case SettingsSection::about:
      return QStringLiteral("about");
  }
  return QStringLiteral("general");
}

QString sectionLabel(SettingsSection section, const AppLocalizations& l10n) {
  switch (section) {
    case SettingsSection::account:
      return l10n.settings_account();
    case SettingsSection::general:
      return l10n.settings_general();
    case SettingsSection::scanning:
      return l10n.settings_scanning();
    case SettingsSection::security:
      return l10n.settings_security();
    case SettingsSection::network:
      return l10n.settings_network();
    case SettingsSection::advanced:
      return l10n.settings_advanced();
    case SettingsSection::about:
      return l10n.settings_about();
  }
  return QString();
}

int sectionGlyph(SettingsSection section) {
  switch (section) {
    case SettingsSection::account:
      return kit::ZmGlyph::User;
    case SettingsSection::general:
      return kit::ZmGlyph::SlidersHorizontal;
    case SettingsSection::scanning:
      return kit::ZmGlyph::ScanLine;
    case SettingsSection::security:
      return kit::ZmGlyph::ShieldCheck;
    case SettingsSection::network:
      return kit::ZmGlyph::Wifi;
    case SettingsSection::advanced:
      return kit::ZmGlyph::Wrench;
    case SettingsSection::about:
      return kit::ZmGlyph::Info;
  }
  return kit::ZmGlyph::Settings;
}

SettingsSection sectionAt(int index) {
  if (index < 0 || index > static_cast<int>(SettingsSection::about))
    return SettingsSection::general;
  return static_cast<SettingsSection>(index);
}

}  // namespace zt::app::settings
