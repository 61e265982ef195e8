// Export, import and reset of the settings against a store in memory.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/shell/services/notification_service.h"
#include "features/settings/models/settings_export.h"
#include "features/settings/services/settings_feedback.h"
#include "notifications/notification_hub.h"
#include "settings_fixture.h"
#include "support/scan_range_cases.h"

namespace zt::app::settings::testing {
namespace {

const QString kTarget = QStringLiteral("/home/ada/zelmor-tarvo-settings.json");

class SettingsTransfer : public SettingsFixture {
 protected:
  void importText(const QByteArray& text) {
    files->disk[kTarget] = text;
    files->importFile = kTarget;
    transfer().importSettings();
    ::zt::app::testing::drainEvents();  // the file is read off the event loop
  }
  QMap<QString, QVariant> storedValues() const {
    QMap<QString, QVariant> values;
    for (const QString& key : PreferencesService::resetKeys()) {
      if (store.contains(key)) values[key] = store.value(key);
    }
    return values;
  }
};

TEST_F(SettingsTransfer, ExportOfAnEmptyStoreWritesEveryDefaultInTheFixedOrder) {
  files->exportTarget = kTarget;
  transfer().exportSettings();
  EXPECT_EQ(files->suggestedName, QStringLiteral("zelmor-tarvo-settings.json"));
  EXPECT_EQ(files->prompts, QStringList{QStringLiteral("Export settings")});
  EXPECT_EQ(QString::fromUtf8(files->disk.value(kTarget)),
            QStringLiteral("{\n"
                           "  \"theme_mode\": \"dark\",\n"
                           "  \"sidebar_expanded\": true,\n"
                           "  \"launch_at_login\": false,\n"
                           "  \"notifications\": true,\n"
                           "  \"sound_effects\": false,\n"
                           "  \"scan_depth\": 1,\n"
                           "  \"include_hidden_files\": false,\n"
                           "  \"auto_scan_schedule\": 0,\n"
                           "  \"delete_to_trash\": true,\n"
                           "  \"realtime_monitoring\": false,\n"
                           "  \"malware_scan_on_download\": false,\n"
                           "  \"privacy_audit_on_launch\": false,\n"
                           "  \"default_scan_range\": \"\",\n"
                           "  \"port_scan_timeout\": 5,\n"
                           "  \"show_manufacturer_info\": true,\n"
                           "  \"debug_logging\": false,\n"
                           "  \"reduce_motion\": \"system\",\n"
                           "  \"cleaner_excluded_categories\": [],\n"
                           "  \"cleaner_excluded_files\": [],\n"
                           "  \"exported_at\": \"2026-12-16T09:30:05.120\",\n"
                           "  \"app\": \"zelmor_tarvo\",\n"
                           "  \"version\": \"1.0.0\"\n"
                           "}"));
  EXPECT_EQ(feedback->successes, QStringList{QStringLiteral("Settings exported")});
}

TEST_F(SettingsTransfer, ExportWritesStrangeThemesAsDarkAndListsOneEntryPerLine) {
  store.setValue(QStringLiteral("theme_mode"), QStringLiteral("sepia"));
  preferences.setExcludedFiles({QStringLiteral("/home/ada/a \"b\".txt"), QStringLiteral("/c")});
  const QByteArray json =
      settingsExportJson(buildSettingsExport(preferences, QDateTime::currentDateTime()));
  EXPECT_TRUE(json.contains("  \"theme_mode\": \"dark\",\n"));
  EXPECT_TRUE(
      json.contains("  \"cleaner_excluded_files\": [\n"
                    "    \"/home/ada/a \\\"b\\\".txt\",\n"
                    "    \"/c\"\n"
                    "  ],\n"));
  EXPECT_TRUE(QJsonDocument::fromJson(json).isObject());
}

TEST_F(SettingsTransfer, ExportThatCannotWriteSaysWhyAndACancelledDialogSaysNothing) {
  transfer().exportSettings();  // the dialog was cancelled
  EXPECT_TRUE(feedback->successes.isEmpty());
  EXPECT_TRUE(feedback->errors.isEmpty());
  files->exportTarget = kTarget;
  files->writeError = QStringLiteral("Permission denied");
  transfer().exportSettings();
  EXPECT_EQ(feedback->errors, QStringList{QStringLiteral("Export failed: Permission denied")});
}

TEST_F(SettingsTransfer, ExportThenImportRoundTripsEveryPreference) {
  preferences.setThemeMode(ThemeModePreference::Light);
  preferences.setSidebarExpanded(false);
  preferences.setNotifications(false);
  preferences.setSoundEffects(true);
  preferences.setScanDepth(2);
  preferences.setIncludeHiddenFiles(true);
  preferences.setAutoScanSchedule(3);
  preferences.setDeleteToTrash(false);
  preferences.setRealtimeMonitoring(true);
  preferences.setMalwareScanOnDownload(true);
  preferences.setPrivacyAuditOnLaunch(true);
  preferences.setDefaultScanRange(QStringLiteral("192.168.4.0/24"));
  preferences.setPortScanTimeout(12);
  preferences.setShowManufacturerInfo(false);
  preferences.setDebugLogging(true);
  preferences.setReduceMotion(QStringLiteral("on"));
  preferences.setExcludedCategories({QStringLiteral("logs"), QStringLiteral("mail")});
  preferences.setExcludedFiles({QStringLiteral("/home/ada/keep.iso")});
  files->exportTarget = kTarget;
  transfer().exportSettings();
  const QMap<QString, QVariant> exported = storedValues();
  const QByteArray file = files->disk.value(kTarget);

  preferences.resetAllSettings();
  ASSERT_NE(storedValues(), exported);
  importText(file);
  // launch_at_login is written by the import and again by the login item's answer.
  QMap<QString, QVariant> imported = storedValues();
  imported.remove(QStringLiteral("launch_at_login"));
  EXPECT_EQ(imported, exported);
  EXPECT_EQ(feedback->successes.last(), QStringLiteral("Imported 19 settings"));
  EXPECT_EQ(themeMode.state(), QStringLiteral("light"));
  EXPECT_EQ(reduceMotion.state(), QStringLiteral("on"));
  EXPECT_EQ(feedback->toasts, false);
  EXPECT_EQ(feedback->sounds, true);
}

// The export writes the login item as the system has it, whatever the store says after a
// reset, so importing the file keeps the autostart entry; one written while it was off
// removes it.
TEST_F(SettingsTransfer, TheExportCarriesTheLoginItemAsTheSystemHasIt) {
  const QString entry = launchAtLogin.autostartFile();
  const auto settle = [this] { ::zt::app::testing::drainEvents(); };
  launchAtLoginNotifier.set(true);
  settle();
  ASSERT_TRUE(QFileInfo::exists(entry)) << entry.toStdString();
  transfer().resetAll();
  EXPECT_FALSE(preferences.launchAtLogin());
  EXPECT_TRUE(QFileInfo::exists(entry)) << "a reset leaves the system's login item";

  files->exportTarget = kTarget;
  transfer().exportSettings();
  const QJsonObject exported = QJsonDocument::fromJson(files->disk.value(kTarget)).object();
  EXPECT_EQ(exported.value(QStringLiteral("launch_at_login")), QJsonValue(true));
  importText(files->disk.value(kTarget));
  settle();
  EXPECT_TRUE(QFileInfo::exists(entry));
  EXPECT_EQ(launchAtLoginNotifier.state(), login_item::LoginItemState::on);

  launchAtLoginNotifier.set(false);
  settle();
  ASSERT_FALSE(QFileInfo::exists(entry));
  preferences.setLaunchAtLogin(true);  // a store that says otherwise does not count
  transfer().exportSettings();
  const QByteArray off = files->disk.value(kTarget);
  EXPECT_EQ(QJsonDocument::fromJson(off).object().value(QStringLiteral("launch_at_login")),
            QJsonValue(false));
  launchAtLoginNotifier.set(true);
  settle();
  importText(off);
  settle();
  EXPECT_FALSE(QFileInfo::exists(entry));
}

TEST_F(SettingsTransfer, ABadFileChangesNothingAndNamesTheKeyAtFault) {
  preferences.setScanDepth(2);
  preferences.setNotifications(false);
  const QMap<QString, QVariant> before = storedValues();
  const struct {
    QByteArray file;
    QString error;
  } cases[] = {
      {R"({"theme_mode": "light", "notifications": true, "scan_depth": "2"})",
       "Import failed: scan_depth holds a value of the wrong type."},
      {R"({"notifications": true, "scan_depth": 7})",
       "Import failed: scan_depth must lie between 0 and 2."},
      {R"({"auto_scan_schedule": 4})",
       "Import failed: auto_scan_schedule must lie between 0 and 3."},
      {R"({"port_scan_timeout": 0})",
       "Import failed: port_scan_timeout must lie between 1 and 30."},
      {R"({"port_scan_timeout": 5.5})",
       "Import failed: port_scan_timeout holds a value of the wrong type."},
      {R"({"default_scan_range": "10.0.0.0/24; rm -rf ~"})",
       "Import failed: default_scan_range must be an IPv4 address or an IPv4 network range."},
      {R"({"sidebar_expanded": null})",
       "Import failed: sidebar_expanded holds a value of the wrong type."},
      {R"({"cleaner_excluded_files": ["/a", 3]})",
       "Import failed: cleaner_excluded_files holds a value of the wrong type."},
      {R"(["notifications", true])", "Import failed: The file holds no settings."},
      {"{\"notifications\": tru", "Import failed: The file is not valid JSON."},
      {QByteArray(1024 * 1024 + 1, ' '), "Import failed: The file is larger than 1 MiB."},
  };
  for (const auto& c : cases) {
    feedback->errors.clear();
    importText(c.file);
    EXPECT_EQ(feedback->errors, QStringList{c.error}) << c.file.left(60).toStdString();
    EXPECT_EQ(storedValues(), before) << c.file.left(60).toStdString();
  }
  EXPECT_TRUE(feedback->successes.isEmpty());
  EXPECT_FALSE(QFile::exists(launchAtLogin.autostartFile()));
}

TEST_F(SettingsTransfer, ImportCountsWhatItWroteAndSkipsUnknownNames) {
  const struct {
    QByteArray file;
    QString toast;
  } cases[] = {
      {R"({"exported_at": "x", "app": "other", "version": "9"})", "Imported 0 settings"},
      {R"({"theme_mode": "sepia", "reduce_motion": 1, "debug_logging": true})",
       "Imported 1 setting"},
      {R"({"reduce_motion": "system", "default_scan_range": "", "scan_depth": 0})",
       "Imported 3 settings"},
      {R"({"default_scan_range": "10.1.0.0/16", "port_scan_timeout": 30})", "Imported 2 settings"},
  };
  for (const auto& c : cases) {
    importText(c.file);
    EXPECT_EQ(feedback->successes.last(), c.toast) << c.file.toStdString();
  }
  EXPECT_TRUE(feedback->errors.isEmpty());
  EXPECT_FALSE(store.contains(QStringLiteral("reduce_motion")));
  EXPECT_EQ(preferences.themeMode(), ThemeModePreference::Dark);
  EXPECT_EQ(preferences.defaultScanRange(), QStringLiteral("10.1.0.0/16"));
}

TEST_F(SettingsTransfer, ImportedStartAtLoginRegistersTheLoginItem) {
  importText(R"({"launch_at_login": true})");
  ASSERT_TRUE(::zt::app::testing::spinUntil(
      [&] { return launchAtLoginNotifier.state() == login_item::LoginItemState::on; }));
  EXPECT_TRUE(QFile::exists(launchAtLogin.autostartFile()));
  EXPECT_TRUE(preferences.launchAtLogin());
}

TEST_F(SettingsTransfer, ResetWritesTheDefaultsButKeepsLanguageAndOnboarding) {
  locale.setLocale(QStringLiteral("fr"));
  preferences.setHasCompletedOnboarding();
  themeMode.setThemeMode(QStringLiteral("light"));
  reduceMotion.set(QStringLiteral("on"));
  ambient.set(false);
  preferences.setPortScanTimeout(20);
  preferences.setSoundEffects(true);
  QStringList announced;
  QObject::connect(&preferences, &PreferencesService::changed,
                   [&](const QString& key) { announced << key; });
  transfer().resetAll();
  // Nothing more: the login item is left as it is.
  EXPECT_EQ(announced, PreferencesService::resetKeys());
  EXPECT_EQ(preferences.portScanTimeout(), 5);
  EXPECT_EQ(themeMode.state(), QStringLiteral("dark"));
  EXPECT_EQ(reduceMotion.state(), QStringLiteral("system"));
  EXPECT_TRUE(preferences.ambientLayer());
  // Stored off as the switch shows, so a restart keeps it off.
  EXPECT_EQ(store.value(QStringLiteral("sound_effects")), QVariant(false));
  EXPECT_EQ(feedback->sounds, false);
  EXPECT_EQ(store.value(QStringLiteral("app_locale")).toString(), QStringLiteral("fr"));
  EXPECT_TRUE(preferences.hasCompletedOnboarding());
  EXPECT_EQ(feedback->successes, QStringList{QStringLiteral("Settings reset to defaults")});
}

// Whatever the panels accept, the file they export imports again, and what they refuse
// they refuse with the import's own rule.
TEST_F(SettingsTransfer, EveryValueThePanelsAcceptExportsAndImportsAgain) {
  const struct {
    const char* row;
    const char* value;
    bool accepted;
  } cases[] = {
      {"network.defaultScanRange", "", true},
      {"network.defaultScanRange", "  192.168.1.0/24 ", true},
      {"network.defaultScanRange", "10.0.0.7", true},
      {"network.defaultScanRange", "not a range; $(id)", false},
      {"network.defaultScanRange", "10.0.0.0/24; rm -rf ~", false},
      {"network.defaultScanRange", "10.0.0.0/99", false},
      {"scanning.scanDepth", "0", true},
      {"scanning.scanDepth", "7", false},
      {"scanning.autoScanSchedule", "3", true},
      {"scanning.autoScanSchedule", "-1", false},
      {"network.portScanTimeout", "99", true},  // the slider keeps it within its range
      {"network.portScanTimeout", "0.2", true},
  };
  for (const auto& c : cases) {
    const QString row = QString::fromLatin1(c.row);
    const QString value = QString::fromUtf8(c.value);
    preferences.resetAllSettings();
    const QMap<QString, QVariant> untouched = storedValues();
    feedback->errors.clear();
    feedback->successes.clear();
    if (row == QLatin1String("network.defaultScanRange")) {
      scope->submitText(row, value);
    } else if (row == QLatin1String("network.portScanTimeout")) {
      scope->slide(row, value.toDouble());
    } else {
      scope->choose(row, value);
    }
    if (!c.accepted) {
      EXPECT_EQ(storedValues(), untouched) << c.row << " " << c.value;
      if (row == QLatin1String("network.defaultScanRange")) {
        EXPECT_EQ(feedback->errors,
                  QStringList{value +
                              QStringLiteral(" is not an IPv4 address or an IPv4 network range.")});
      }
      continue;
    }
    const QMap<QString, QVariant> set = storedValues();
    files->exportTarget = kTarget;
    transfer().exportSettings();
    preferences.resetAllSettings();
    importText(files->disk.value(kTarget));
    EXPECT_TRUE(feedback->errors.isEmpty())
        << c.row << " " << c.value << ": " << feedback->errors.value(0).toStdString();
    const QMap<QString, QVariant> imported = storedValues();
    for (const QString& key : set.keys()) {
      EXPECT_EQ(imported.value(key), set.value(key))
          << c.row << " " << c.value << " " << key.toStdString();
    }
  }
}

// The scan range field and the import keep the device scan's own rule: what they store, a
// scan can run; what a scan would refuse, they refuse.
TEST_F(SettingsTransfer, TheScanRangeIsWhatTheDeviceScanCanTake) {
  for (const auto& c : zt::test::kScanRangeCases) {
    const QString range = QString::fromUtf8(c.text);
    preferences.setDefaultScanRange(QStringLiteral("192.168.9.0/24"));
    feedback->errors.clear();
    scope->submitText(QStringLiteral("network.defaultScanRange"), range);
    EXPECT_EQ(preferences.defaultScanRange(), c.accepted ? range : QStringLiteral("192.168.9.0/24"))
        << c.text;
    EXPECT_EQ(feedback->errors.isEmpty(), c.accepted) << c.text;

    preferences.setDefaultScanRange(QStringLiteral("192.168.9.0/24"));
    feedback->errors.clear();
    importText(QJsonDocument(QJsonObject{{QStringLiteral("default_scan_range"), range}}).toJson());
    EXPECT_EQ(preferences.defaultScanRange(), c.accepted ? range : QStringLiteral("192.168.9.0/24"))
        << c.text;
    EXPECT_EQ(feedback->errors.isEmpty(), c.accepted) << c.text;
  }
}

TEST_F(SettingsTransfer, ImportReadsOffTheEventLoopAndEndsWhenTheFileIsRead) {
  files->heldRead = std::make_shared<QPromise<SettingsFileRead>>();
  files->importFile = kTarget;
  transfer().importSettings();
  ::zt::app::testing::drainEvents();
  EXPECT_TRUE(feedback->successes.isEmpty());  // still reading
  files->heldRead->addResult(QByteArray(R"({"sound_effects": true})"));
  files->heldRead->finish();
  ASSERT_TRUE(::zt::app::testing::spinUntil([&] { return !feedback->successes.isEmpty(); }));
  EXPECT_EQ(feedback->successes, QStringList{QStringLiteral("Imported 1 setting")});
  EXPECT_TRUE(preferences.soundEffects());
}

// A pipe would hold an ordinary open until something writes to it.
TEST(SettingsFileOnDisk, OnlyARegularFileIsRead) {
  zt::test::ensureQtApp();
  QTemporaryDir temp;
  const QString pipe = temp.filePath(QStringLiteral("settings.json"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString plain = temp.filePath(QStringLiteral("plain.json"));
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{}");
  file.close();
  const struct {
    QString path;
    SettingsFileRead answer;
  } cases[] = {
      {pipe, ImportError{ImportProblem::notAFile}},
      {temp.path(), ImportError{ImportProblem::notAFile}},
      {temp.filePath(QStringLiteral("missing.json")), ImportError{ImportProblem::unreadable}},
      {plain, QByteArray("{}")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readSettingsFile(c.path, kImportLimitBytes), c.answer) << c.path.toStdString();
  }
  DiskSettingsFiles disk;
  QFuture<SettingsFileRead> read = disk.read(pipe, kImportLimitBytes);
  ASSERT_TRUE(::zt::app::testing::settle(read));
  EXPECT_EQ(read.result(), SettingsFileRead(ImportError{ImportProblem::notAFile}));
  const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
  EXPECT_EQ(importErrorText(ImportError{ImportProblem::notAFile}, *english),
            QStringLiteral("The chosen item is not a regular file."));
}

TEST(SettingsFeedbackOfTheShell, ErrorsShowEvenWhileNotificationsAreOff) {
  zt::test::ensureQtApp();
  NotificationService& notifications = NotificationService::instance();
  const bool wasOn = notifications.enabled();
  notifications.setEnabled(false);
  kit::NotificationHub& hub = *kit::NotificationHub::instance();
  const qsizetype before = hub.history().size();
  ShellSettingsFeedback feedback;
  feedback.success([](const AppLocalizations&) { return QStringLiteral("Settings exported"); });
  EXPECT_EQ(hub.history().size(), before);
  feedback.error([](const AppLocalizations&) { return QStringLiteral("Import failed: x"); });
  ASSERT_EQ(hub.history().size(), before + 1);
  EXPECT_EQ(hub.history().first()->title(), QStringLiteral("Import failed: x"));
  EXPECT_EQ(hub.history().first()->severity(), kit::Severity::Error);
  notifications.setEnabled(wasOn);
}

// The login item is the system's, not a setting: a reset leaves the autostart entry where it
// is, and the switch, which reads the system, still shows it on.
TEST_F(SettingsTransfer, ResetKeepsTheLoginItem) {
  launchAtLoginNotifier.set(true);
  ASSERT_TRUE(::zt::app::testing::spinUntil(
      [&] { return launchAtLoginNotifier.state() == login_item::LoginItemState::on; }));
  const QString entry = launchAtLogin.autostartFile();
  ASSERT_TRUE(QFile::exists(entry));
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  transfer().resetAll();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();  // where a switch-off lands
  ASSERT_TRUE(QFile::exists(entry));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  EXPECT_EQ(launchAtLoginNotifier.state(), login_item::LoginItemState::on);
  EXPECT_EQ(notifier().values().loginItem, login_item::LoginItemState::on);
  EXPECT_FALSE(store.contains(QStringLiteral("launch_at_login")));
}

}  // namespace
}  // namespace zt::app::settings::testing
