#include "features/settings/presenters/settings_rows.h"

#include "core/preferences/setting_readers.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/language_choices.h"
#include "theme/zm_glyph.h"

namespace zt::app::settings {
namespace {

using login_item::LoginItemState;

SettingsRow header(const QString& key, const QString& title) {
  SettingsRow row;
  row.key = key;
  row.kind = SettingsRowKind::header;
  row.title = title;
  return row;
}

SettingsRow divider(const QString& key) {
  SettingsRow row;
  row.key = key;
  row.kind = SettingsRowKind::divider;
  return row;
}

SettingsRow toggle(const QString& key, const QString& title, const QString& description, bool on) {
  SettingsRow row;
  row.key = key;
  row.kind = SettingsRowKind::toggle;
  row.title = title;
  row.description = description;
  row.on = on;
  return row;
}

SettingsRow dropdown(const QString& key, const QString& title, const QString& description,
                     QList<SettingsChoice> choices, const QString& chosen) {
  SettingsRow row;
  row.key = key;
  row.kind = SettingsRowKind::dropdown;
  row.title = title;
  row.description = description;
  const bool known = std::any_of(choices.cbegin(), choices.cend(),
                                 [&](const SettingsChoice& c) { return c.value == chosen; });
  row.choices = std::move(choices);
  row.chosen = known ? chosen : QString();
  return row;
}

SettingsRow action(const QString& key, const QString& title, const QString& description,
                   const QString& button, bool destructive = false) {
  SettingsRow row;
  row.key = key;
  row.kind = SettingsRowKind::action;
  row.title = title;
  row.description = description;
  row.buttonLabel = button;
  row.destructive = destructive;
  return row;
}

SettingsRow info(const QString& key, const QString& title, const QString& description,
                 const QString& value) {
  SettingsRow row;
  row.key = key;
  row.kind = SettingsRowKind::info;
  row.title = title;
  row.description = description;
  row.value = value;
  return row;
}

QString loginItemDescription(const std::optional<LoginItemState>& state,
                             const AppLocalizations& l10n, const QString& platform) {
  if (state == LoginItemState::needsApproval) return l10n.settings_launchAtLoginBlocked(platform);
  if (state == LoginItemState::unavailable) return l10n.settings_launchAtLoginUnavailable();
  return l10n.settings_launchAtLoginDesc();
}

QList<SettingsRow> generalRows(const SettingsValues& v, const AppLocalizations& l10n,
                               const QString& platform) {
  SettingsRow theme;
  theme.key = QStringLiteral("general.theme");
  theme.kind = SettingsRowKind::segmented;
  theme.title = l10n.settings_theme();
  theme.choices = {{QStringLiteral("dark"), l10n.settings_themeDark()},
                   {QStringLiteral("light"), l10n.settings_themeLight()},
                   {QStringLiteral("system"), l10n.settings_system()}};
  theme.chosen = v.themeMode;

  QList<SettingsChoice> languages;
  for (const auto& [value, label] : languageChoices(l10n)) languages.append({value, label});

  SettingsRow preview;
  preview.key = QStringLiteral("general.soundPreview");
  preview.kind = SettingsRowKind::textButton;
  preview.buttonLabel = l10n.settings_soundPreview();
  preview.glyph = kit::ZmGlyph::Volume2;

  QList<SettingsRow> metrics{
      toggle(QStringLiteral("general.metricsWidget"), l10n.settings_metricsWidget(),
             l10n.settings_metricsWidgetDesc(), false),
      toggle(QStringLiteral("general.metricsShowCpu"), l10n.settings_metricsShowCpu(), {}, false),
      toggle(QStringLiteral("general.metricsShowRam"), l10n.settings_metricsShowRam(), {}, false),
      toggle(QStringLiteral("general.metricsShowNetwork"), l10n.settings_metricsShowNetwork(), {},
             false),
      toggle(QStringLiteral("general.metricsLaunchAtLogin"), l10n.settings_metricsLaunchAtLogin(),
             l10n.settings_metricsLaunchAtLoginDesc(), false)};
  for (qsizetype i = 0; i < metrics.size(); ++i) {
    metrics[i].enabled = false;
    metrics[i].indent = i == 0 ? 0 : 16;
  }

  QList<SettingsRow> rows{
      header(QStringLiteral("general.header"), l10n.settings_general()),
      theme,
      dropdown(QStringLiteral("general.language"), l10n.settings_language(), {}, languages,
               languageChoiceValue(v.languageCode)),
      divider(QStringLiteral("general.divider1")),
      toggle(QStringLiteral("general.launchAtLogin"), l10n.settings_launchAtLogin(),
             loginItemDescription(v.loginItem, l10n, platform), v.loginItem == LoginItemState::on),
      toggle(QStringLiteral("general.sidebarCollapsed"), l10n.settings_sidebarCollapsed(), {},
             !v.sidebarExpanded),
      toggle(QStringLiteral("general.notifications"), l10n.settings_notifications(),
             l10n.settings_notificationsDesc(), v.notifications),
      toggle(QStringLiteral("general.soundEffects"), l10n.settings_soundEffects(),
             l10n.settings_soundEffectsDesc(), v.soundEffects),
      preview,
      divider(QStringLiteral("general.divider2")),
      header(QStringLiteral("general.metricsHeader"), l10n.settings_metricsWidget() +
                                                          QStringLiteral(" (") +
                                                          l10n.common_beta() + QLatin1Char(')')),
  };
  return rows + metrics;
}

QList<SettingsRow> scanningRows(const SettingsValues& v, const AppLocalizations& l10n,
                                const QString& platform) {
  return {
      header(QStringLiteral("scanning.header"), l10n.settings_scanning()),
      dropdown(QStringLiteral("scanning.scanDepth"), l10n.settings_scanDepth(), {},
               {{QStringLiteral("0"), l10n.settings_scanDepthQuick()},
                {QStringLiteral("1"), l10n.settings_scanDepthStandard()},
                {QStringLiteral("2"), l10n.settings_scanDepthDeep()}},
               QString::number(v.scanDepth)),
      dropdown(QStringLiteral("scanning.autoScanSchedule"), l10n.settings_autoScanSchedule(),
               l10n.settings_autoScanScheduleDesc(),
               {{QStringLiteral("0"), l10n.settings_autoScanOff()},
                {QStringLiteral("1"), l10n.settings_autoScanDaily()},
                {QStringLiteral("2"), l10n.settings_autoScanWeekly()},
                {QStringLiteral("3"), l10n.settings_autoScanMonthly()}},
               QString::number(v.autoScanSchedule)),
      divider(QStringLiteral("scanning.divider")),
      toggle(QStringLiteral("scanning.includeHiddenFiles"), l10n.settings_includeHiddenFiles(),
             l10n.settings_includeHiddenFilesDesc(), v.includeHiddenFiles),
      toggle(QStringLiteral("scanning.deleteToTrash"), l10n.settings_deleteToBin(platform),
             l10n.settings_deleteToBinDesc(platform), v.deleteToTrash),
  };
}

QList<SettingsRow> securityRows(const SettingsValues& v, const AppLocalizations& l10n) {
  QList<SettingsChoice> keep;
  for (int days : kQuarantineKeepChoices)
    keep.append({QString::number(days), l10n.settings_days(days)});
  // A period set outside the choices (by hand in the store) shows as what it is.
  if (std::none_of(std::begin(kQuarantineKeepChoices), std::end(kQuarantineKeepChoices),
                   [&](int days) { return days == v.quarantineKeepDays; }) &&
      v.quarantineKeepDays > 0) {
    keep.append({QString::number(v.quarantineKeepDays), l10n.settings_days(v.quarantineKeepDays)});
  }
  return {
      header(QStringLiteral("security.header"), l10n.settings_security()),
      toggle(QStringLiteral("security.auditOnLaunch"), l10n.settings_auditOnLaunch(),
             l10n.settings_auditOnLaunchDesc(), v.auditOnLaunch),
      dropdown(QStringLiteral("security.quarantineKeep"), l10n.settings_quarantineKeep(),
               l10n.settings_quarantineKeepDesc(), keep, QString::number(v.quarantineKeepDays)),
      toggle(QStringLiteral("security.malwareScanOnDownload"),
             l10n.settings_malwareScanOnDownload(), l10n.settings_malwareScanOnDownloadDesc(),
             v.malwareScanOnDownload),
      toggle(QStringLiteral("security.privacyAuditOnLaunch"), l10n.settings_privacyAuditOnLaunch(),
             l10n.settings_privacyAuditOnLaunchDesc(), v.privacyAuditOnLaunch),
  };
}

QList<SettingsRow> networkRows(const SettingsValues& v, const AppLocalizations& l10n) {
  SettingsRow range;
  range.key = QStringLiteral("network.defaultScanRange");
  range.kind = SettingsRowKind::textField;
  range.title = l10n.settings_defaultScanRange();
  range.value = v.defaultScanRange;
  range.hint = l10n.settings_defaultScanRangeAuto();
  range.semantics = l10n.settings_defaultScanRange();

  SettingsRow timeout;
  timeout.key = QStringLiteral("network.portScanTimeout");
  timeout.kind = SettingsRowKind::slider;
  timeout.title = l10n.settings_portScanTimeout();
  timeout.number = v.portScanTimeout;
  timeout.minimum = kPortScanTimeoutMin;
  timeout.maximum = kPortScanTimeoutMax;
  timeout.value = l10n.settings_portScanTimeoutSeconds(v.portScanTimeout);
  timeout.semantics = l10n.settings_portScanTimeoutSemantics(v.portScanTimeout);

  // Where the Connections tab's locations come from: said plainly, since addresses leave
  // the machine for it.
  SettingsRow geolocation;
  geolocation.key = QStringLiteral("network.geolocation");
  geolocation.kind = SettingsRowKind::info;
  geolocation.title = l10n.settings_geolocation();
  geolocation.description = l10n.settings_geolocationNote();
  geolocation.value = QStringLiteral("HTTP");

  return {
      header(QStringLiteral("network.header"), l10n.settings_network()),
      range,
      timeout,
      toggle(QStringLiteral("network.showManufacturerInfo"), l10n.settings_showManufacturerInfo(),
             l10n.settings_showManufacturerInfoDesc(), v.showManufacturerInfo),
      geolocation,
  };
}

QList<SettingsRow> advancedRows(const SettingsValues& v, const AppLocalizations& l10n) {
  return {
      header(QStringLiteral("advanced.gameLayer"), l10n.settings_gameLayer()),
      toggle(QStringLiteral("advanced.missionRecord"), l10n.settings_missionRecord(),
             l10n.settings_missionRecordDesc(), v.missionRecord),
      action(QStringLiteral("advanced.missionRecordReset"), l10n.settings_missionRecordReset(),
             l10n.settings_missionRecordResetDesc(), l10n.common_reset()),
      toggle(QStringLiteral("advanced.ambientLayer"), l10n.settings_ambientLayer(),
             l10n.settings_ambientLayerDesc(), v.ambientLayer),
      dropdown(QStringLiteral("advanced.reduceMotion"), l10n.settings_reduceMotion(),
               l10n.settings_reduceMotionDesc(),
               {{QStringLiteral("system"), l10n.settings_reduceMotionSystem()},
                {QStringLiteral("on"), l10n.common_on()},
                {QStringLiteral("off"), l10n.common_off()}},
               v.reduceMotion),
      header(QStringLiteral("advanced.diagnostics"), l10n.settings_diagnostics()),
      info(QStringLiteral("advanced.usageData"), l10n.settings_usageData(),
           l10n.settings_usageDataDesc(), l10n.settings_usageDataValue()),
      info(QStringLiteral("advanced.logsFolder"), l10n.settings_logsFolder(), {},
           oneLine(v.logFolder)),
      toggle(QStringLiteral("advanced.debugLogging"), l10n.settings_debugLogging(),
             l10n.settings_debugLoggingDesc(), v.debugLogging),
      divider(QStringLiteral("advanced.divider")),
      header(QStringLiteral("advanced.header"), l10n.settings_advanced()),
      action(QStringLiteral("advanced.resetAll"), l10n.settings_resetAllSettings(),
             l10n.settings_resetAllSettingsDesc(), l10n.common_reset(), true),
      action(QStringLiteral("advanced.clearScanCache"), l10n.settings_clearScanCache(),
             l10n.settings_clearScanCacheDesc(), l10n.common_delete()),
      action(QStringLiteral("advanced.export"), l10n.settings_exportSettings(), {},
             l10n.common_export()),
      action(QStringLiteral("advanced.import"), l10n.settings_importSettings(), {},
             l10n.common_import()),
  };
}

}  // namespace

QList<SettingsRow> sectionRows(SettingsSection section, const SettingsValues& values,
                               const AppLocalizations& l10n, const QString& platform) {
  switch (section) {
    case SettingsSection::general:
      return generalRows(values, l10n, platform);
    case SettingsSection::scanning:
      return scanningRows(values, l10n, platform);
    case SettingsSection::security:
      return securityRows(values, l10n);
    case SettingsSection::network:
      return networkRows(values, l10n);
    case SettingsSection::advanced:
      return advancedRows(values, l10n);
    case SettingsSection::account:
    case SettingsSection::about:
      break;
  }
  return {};
}

}  // namespace zt::app::settings
