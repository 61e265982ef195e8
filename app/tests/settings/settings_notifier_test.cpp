// The settings panels' rows and what their controls store, against a store in memory.
#include <QSignalSpy>

#include "settings_fixture.h"

namespace zt::app::settings::testing {
namespace {

using login_item::LoginItemState;

const SettingsRow* rowOf(const QList<SettingsRow>& rows, const QString& key) {
  for (const SettingsRow& row : rows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

class SettingsPanels : public SettingsFixture {
 protected:
  QList<SettingsRow> rowsOf(SettingsSection section) {
    scope->selectSection(static_cast<int>(section));
    return scope->rowList();
  }
  SettingsRow row(SettingsSection section, const QString& key) {
    const QList<SettingsRow> rows = rowsOf(section);
    const SettingsRow* found = rowOf(rows, key);
    EXPECT_NE(found, nullptr) << key.toStdString();
    return found ? *found : SettingsRow{};
  }
};

TEST_F(SettingsPanels, AnEmptyStoreShowsEveryDefault) {
  const struct {
    SettingsSection section;
    QString key;
    QString shown;  // a switch's state, a choice's value or a field's text
  } cases[] = {
      {SettingsSection::general, "general.theme", "dark"},
      {SettingsSection::general, "general.language", "system"},
      {SettingsSection::general, "general.launchAtLogin", "off"},
      {SettingsSection::general, "general.sidebarCollapsed", "off"},
      {SettingsSection::general, "general.notifications", "on"},
      {SettingsSection::general, "general.soundEffects", "off"},
      {SettingsSection::scanning, "scanning.scanDepth", "1"},
      {SettingsSection::scanning, "scanning.autoScanSchedule", "0"},
      {SettingsSection::scanning, "scanning.includeHiddenFiles", "off"},
      {SettingsSection::scanning, "scanning.deleteToTrash", "on"},
      {SettingsSection::security, "security.auditOnLaunch", "off"},
      {SettingsSection::security, "security.quarantineKeep", "30"},
      {SettingsSection::security, "security.malwareScanOnDownload", "off"},
      {SettingsSection::security, "security.privacyAuditOnLaunch", "off"},
      {SettingsSection::network, "network.defaultScanRange", ""},
      {SettingsSection::network, "network.portScanTimeout", "5s"},
      {SettingsSection::network, "network.showManufacturerInfo", "on"},
      {SettingsSection::network, "network.geolocation", "HTTP"},
      {SettingsSection::advanced, "advanced.missionRecord", "on"},
      {SettingsSection::advanced, "advanced.ambientLayer", "on"},
      {SettingsSection::advanced, "advanced.reduceMotion", "system"},
      {SettingsSection::advanced, "advanced.debugLogging", "off"},
      {SettingsSection::advanced, "advanced.usageData", "none collected"},
  };
  for (const auto& c : cases) {
    const SettingsRow shown = row(c.section, c.key);
    QString text;
    switch (shown.kind) {
      case SettingsRowKind::toggle:
        text = shown.on ? "on" : "off";
        break;
      case SettingsRowKind::dropdown:
      case SettingsRowKind::segmented:
        text = shown.chosen;
        break;
      default:
        text = shown.value;
    }
    EXPECT_EQ(text, c.shown) << c.key.toStdString();
  }
  EXPECT_EQ(row(SettingsSection::network, "network.defaultScanRange").hint,
            QStringLiteral("Auto (local subnet)"));
  EXPECT_EQ(row(SettingsSection::network, "network.portScanTimeout").semantics,
            QStringLiteral("5 seconds"));
  EXPECT_EQ(row(SettingsSection::scanning, "scanning.deleteToTrash").title,
            QStringLiteral("Delete to Trash first"));
}

TEST_F(SettingsPanels, EverySwitchStoresItsPreference) {
  const struct {
    QString row;
    QString preference;
    bool defaultValue;
  } cases[] = {
      {"scanning.includeHiddenFiles", "include_hidden_files", false},
      {"scanning.deleteToTrash", "delete_to_trash", true},
      {"security.auditOnLaunch", "audit_on_launch", false},
      {"security.malwareScanOnDownload", "malware_scan_on_download", false},
      {"security.privacyAuditOnLaunch", "privacy_audit_on_launch", false},
      {"network.showManufacturerInfo", "show_manufacturer_info", true},
      {"advanced.debugLogging", "debug_logging", false},
      {"advanced.ambientLayer", "ambient_layer", true},
      {"general.notifications", "notifications", true},
      {"general.soundEffects", "sound_effects", false},
      {"general.sidebarCollapsed", "sidebar_expanded", true},
  };
  for (const auto& c : cases) {
    const bool flipped = !c.defaultValue;
    // The sidebar row shows the opposite of the stored flag.
    const bool shownOn = c.row == "general.sidebarCollapsed" ? !flipped : flipped;
    scope->toggle(c.row, shownOn);
    EXPECT_EQ(store.value(c.preference), QVariant(flipped)) << c.row.toStdString();
  }
  EXPECT_FALSE(sidebar.expanded());
  EXPECT_FALSE(ambient.enabled());
  EXPECT_EQ(feedback->toasts, false);
  EXPECT_EQ(feedback->sounds, true);
  scope->toggle("advanced.missionRecord", false);
  EXPECT_FALSE(missionRecord.state().enabled);
}

TEST_F(SettingsPanels, EveryChoiceStoresItsValue) {
  const struct {
    QString row;
    QString value;
    QString preference;
    QVariant stored;
  } cases[] = {
      {"scanning.scanDepth", "2", "scan_depth", 2},
      {"scanning.autoScanSchedule", "3", "auto_scan_schedule", 3},
      {"security.quarantineKeep", "90", "quarantine_keep_days", 90},
      {"advanced.reduceMotion", "off", "reduce_motion", QStringLiteral("off")},
      {"general.theme", "light", "theme_mode", QStringLiteral("light")},
      {"general.language", "fr", "app_locale", QStringLiteral("fr")},
  };
  for (const auto& c : cases) {
    scope->choose(c.row, c.value);
    EXPECT_EQ(store.value(c.preference), c.stored) << c.row.toStdString();
  }
  EXPECT_EQ(row(SettingsSection::general, "general.language").chosen, QStringLiteral("fr"));
  scope->choose("general.language", "system");
  EXPECT_FALSE(store.contains(QStringLiteral("app_locale")));
  EXPECT_EQ(row(SettingsSection::general, "general.language").chosen, QStringLiteral("system"));
  scope->choose("scanning.scanDepth", "");  // a cleared selection stores nothing
  EXPECT_EQ(preferences.scanDepth(), 2);
}

TEST_F(SettingsPanels, TheNetworkRowsStoreTrimmedRangesAndWholeSeconds) {
  scope->submitText("network.defaultScanRange", "  10.0.0.0/24  ");
  EXPECT_EQ(preferences.defaultScanRange(), QStringLiteral("10.0.0.0/24"));
  scope->submitText("network.defaultScanRange", "");
  EXPECT_EQ(store.value(QStringLiteral("default_scan_range")), QVariant(QString()));
  QList<int> stored;
  QObject::connect(&preferences, &PreferencesService::changed, [&](const QString& key) {
    if (key == QLatin1String("port_scan_timeout")) stored << preferences.portScanTimeout();
  });
  for (double position : {5.2, 5.6, 6.4, 29.7, 31.0, 0.0})
    scope->slide("network.portScanTimeout", position);
  EXPECT_EQ(stored, (QList<int>{6, 30, 1}));
  EXPECT_EQ(row(SettingsSection::network, "network.portScanTimeout").value, QStringLiteral("1s"));
}

// A value set by hand in the store shows as what the page that reads it uses.
TEST_F(SettingsPanels, AnOutOfRangeValueShowsAsTheValueInEffect) {
  preferences.setQuarantineKeepDays(14);
  preferences.setScanDepth(7);
  const SettingsRow keep = row(SettingsSection::security, "security.quarantineKeep");
  EXPECT_EQ(keep.chosen, QStringLiteral("14"));
  EXPECT_EQ(keep.choices.last().label, QStringLiteral("14 days"));
  EXPECT_EQ(keep.choices.first().label, QStringLiteral("7 days"));
  EXPECT_EQ(row(SettingsSection::scanning, "scanning.scanDepth").chosen, QStringLiteral("2"));

  preferences.setQuarantineKeepDays(0);
  preferences.setScanDepth(-1);
  preferences.setAutoScanSchedule(9);
  preferences.setPortScanTimeout(99);
  EXPECT_EQ(row(SettingsSection::security, "security.quarantineKeep").chosen, QStringLiteral("30"));
  EXPECT_EQ(row(SettingsSection::scanning, "scanning.scanDepth").chosen, QStringLiteral("0"));
  EXPECT_EQ(row(SettingsSection::scanning, "scanning.autoScanSchedule").chosen,
            QStringLiteral("0"));
  const SettingsRow timeout = row(SettingsSection::network, "network.portScanTimeout");
  EXPECT_EQ(timeout.number, 30);
  EXPECT_EQ(timeout.value, QStringLiteral("30s"));
}

TEST_F(SettingsPanels, TheLoginItemsStateDecidesTheSwitchAndItsDescription) {
  EXPECT_EQ(row(SettingsSection::general, "general.launchAtLogin").description,
            QStringLiteral("Start Zelmor Tarvo when you log in"));
  scope->toggle("general.launchAtLogin", true);
  ASSERT_TRUE(::zt::app::testing::spinUntil(
      [&] { return launchAtLoginNotifier.state() == LoginItemState::on; }));
  EXPECT_TRUE(row(SettingsSection::general, "general.launchAtLogin").on);
  EXPECT_TRUE(preferences.launchAtLogin());
  // The desktop switched the entry off: the switch shows off.
  QFile entry(launchAtLogin.autostartFile());
  ASSERT_TRUE(entry.open(QIODevice::Append));
  entry.write("Hidden=true\n");
  entry.close();
  scope->toggle("general.launchAtLogin", false);
  ASSERT_TRUE(::zt::app::testing::spinUntil(
      [&] { return launchAtLoginNotifier.state() == LoginItemState::off; }));
  EXPECT_FALSE(QFile::exists(launchAtLogin.autostartFile()));
  EXPECT_FALSE(row(SettingsSection::general, "general.launchAtLogin").on);
}

TEST_F(SettingsPanels, TheMenuBarMetricsBlockCannotBeSwitchedOn) {
  int metrics = 0;
  for (const SettingsRow& shown : rowsOf(SettingsSection::general)) {
    if (!shown.key.startsWith(QLatin1String("general.metrics")) ||
        shown.kind != SettingsRowKind::toggle)
      continue;
    ++metrics;
    EXPECT_FALSE(shown.enabled) << shown.key.toStdString();
    EXPECT_FALSE(shown.on);
  }
  EXPECT_EQ(metrics, 5);
  EXPECT_EQ(row(SettingsSection::general, "general.metricsHeader").title,
            QStringLiteral("Menu Bar Metrics (Beta)"));
}

TEST_F(SettingsPanels, ThePreviewPlaysTheFiveCuesInOrderAndASecondPressPlaysThemBeside) {
  scope->press("general.soundPreview");
  scope->press("general.soundPreview");
  ASSERT_TRUE(::zt::app::testing::spinUntil([&] { return feedback->previews.size() == 10; }));
  EXPECT_EQ(
      feedback->previews,
      (QList<SoundEffect>{SoundEffect::phaseClose, SoundEffect::phaseClose,
                          SoundEffect::sequenceClose, SoundEffect::sequenceClose,
                          SoundEffect::cleanDone, SoundEffect::cleanDone, SoundEffect::attention,
                          SoundEffect::attention, SoundEffect::toast, SoundEffect::toast}));
}

TEST_F(SettingsPanels, TheAdvancedButtonsResetTheRecordAndClearTheScanCache) {
  missionRecord.recordClean(4096);
  missionRecord.setEnabled(false);
  scope->press("advanced.missionRecordReset");
  EXPECT_EQ(missionRecord.state().reclaimedBytes, 0);
  EXPECT_FALSE(missionRecord.state().enabled);
  scope->press("advanced.clearScanCache");
  EXPECT_EQ(scanCacheCleared, 1);
  EXPECT_EQ(feedback->successes, QStringList{QStringLiteral("Scan cache cleared")});
  EXPECT_EQ(row(SettingsSection::advanced, "advanced.logsFolder").value,
            QStringLiteral("/home/ada/.local/share/zelmor_tarvo/app_logs"));
}

TEST_F(SettingsPanels, TheSectionOutlivesThePageAndAWriteElsewhereReachesTheRows) {
  EXPECT_EQ(scope->sectionKey(), QStringLiteral("general"));
  scope->selectSection(static_cast<int>(SettingsSection::advanced));
  EXPECT_EQ(scope->sectionKey(), QStringLiteral("advanced"));
  const QList<SettingsSectionItem> sections = scope->sections();
  ASSERT_EQ(sections.size(), 7);
  EXPECT_EQ(sections[0].label, QStringLiteral("General"));
  EXPECT_EQ(sections[5].label, QStringLiteral("Account"));
  EXPECT_TRUE(sections[4].selected);

  QSignalSpy rowsChanged(scope.get(), &SettingsScope::rowsChanged);
  preferences.setDebugLogging(true);  // written by an import, a reset or another page
  EXPECT_GE(rowsChanged.count(), 1);
  EXPECT_TRUE(row(SettingsSection::advanced, "advanced.debugLogging").on);
}

TEST_F(SettingsPanels, TheAboutLinksOpenTheirPages) {
  for (const QString& key :
       {QStringLiteral("website"), QStringLiteral("documentation"), QStringLiteral("support"),
        QStringLiteral("licenses"), QStringLiteral("privacyPolicy"), QStringLiteral("eula"),
        QStringLiteral("unknown")}) {
    scope->activateLink(key);
  }
  EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://zelmortarvo.com"),
                                 QUrl("https://zelmortarvo.com/tarvo/docs"),
                                 QUrl("https://zelmortarvo.com/support")}));
  EXPECT_EQ(shown, (QStringList{"licenses", "privacyPolicy", "eula"}));
  scope->createAccount();
  EXPECT_EQ(opened.last(), QUrl("https://account.example.test/account/register"));
  EXPECT_EQ(scope->about().versionLine, QStringLiteral("Version 1.0.0"));
  EXPECT_EQ(scope->aboutDialog().versionLine, QStringLiteral("Version 1.0.0"));
  EXPECT_EQ(scope->about().copyright, QStringLiteral("© 2026 Zelmor. All rights reserved."));
}

}  // namespace
}  // namespace zt::app::settings::testing
