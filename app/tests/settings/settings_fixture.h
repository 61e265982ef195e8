#pragma once

// A settings scope over a preference store in memory, a temporary home for the login item
// and fakes of the shell's feedback and of the file dialogs.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QPromise>
#include <QTemporaryDir>

#include "core/login_item/launch_at_login.h"
#include "core/preferences/locale_notifier.h"
#include "core/preferences/preference_key_value_store.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/records/mission_record_notifier.h"
#include "core/router/nav_marks_notifier.h"
#include "core/router/preference_shell_settings.h"
#include "core/shell/ambient_layer_notifier.h"
#include "core/theme/reduce_motion_notifier.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_mode_notifier.h"
#include "features/settings/presenters/settings_scope.h"
#include "l10n/app_localizations.h"
#include "support/bridge_test_support.h"
#include "support/preference_world.h"
#include "support/qt_app.h"

namespace zt::app::settings::testing {

// Words every message in English and keeps it.
class RecordingFeedback final : public SettingsFeedback {
 public:
  void success(Text text) override { successes << text(*english); }
  void error(Text text) override { errors << text(*english); }
  void setToastsEnabled(bool on) override { toasts = on; }
  void setSoundsEnabled(bool on) override { sounds = on; }
  void preview(SoundEffect effect, std::function<void()> done) override {
    previews.append(effect);
    done();
  }

  std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
  QStringList successes;
  QStringList errors;
  std::optional<bool> toasts;
  std::optional<bool> sounds;
  QList<SoundEffect> previews;
};

// The file dialogs answer what the test set; files live in a map.
class FakeSettingsFiles final : public SettingsFiles {
 public:
  void chooseExportTarget(const QString& prompt, const QString& defaultName,
                          PathAnswer answer) override {
    prompts << prompt;
    suggestedName = defaultName;
    answer(exportTarget);
  }
  void chooseImportFile(const QString& prompt, const QString& typeLabel,
                        PathAnswer answer) override {
    prompts << prompt;
    filterLabel = typeLabel;
    answer(importFile);
  }
  QString write(const QString& path, const QByteArray& bytes) override {
    if (!writeError.isEmpty()) return writeError;
    disk[path] = bytes;
    return QString();
  }
  QFuture<SettingsFileRead> read(const QString& path, qint64 limit) override {
    if (heldRead) {
      heldRead->start();
      return heldRead->future();
    }
    if (!disk.contains(path)) return ready(ImportError{ImportProblem::unreadable});
    if (disk[path].size() > limit) return ready(ImportError{ImportProblem::tooLarge});
    return ready(disk[path]);
  }
  static QFuture<SettingsFileRead> ready(SettingsFileRead answer) {
    return QtFuture::makeReadyFuture(std::move(answer));
  }

  // When set, a read answers only when the test finishes this promise.
  std::shared_ptr<QPromise<SettingsFileRead>> heldRead;

  std::optional<QString> exportTarget;
  std::optional<QString> importFile;
  QString writeError;
  QMap<QString, QByteArray> disk;
  QStringList prompts;
  QString suggestedName;
  QString filterLabel;
};

class SettingsFixture : public ::testing::Test, protected zt::test::PreferenceWorld {
 protected:
  static void SetUpTestSuite() { zt::test::ensureQtApp(); }
  void SetUp() override {
    SettingsServices services;
    services.preferences = &preferences;
    services.themeMode = &themeMode;
    services.reduceMotion = &reduceMotion;
    services.locale = &locale;
    services.launchAtLogin = &launchAtLoginNotifier;
    services.sidebar = &sidebar;
    services.ambient = &ambient;
    services.missionRecord = &missionRecord;
    feedback = new RecordingFeedback;
    files = new FakeSettingsFiles;
    services.feedback.reset(feedback);
    services.files.reset(files);
    services.clearScanCache = [this] { ++scanCacheCleared; };
    services.logFolder = [this] { return logFolder; };
    services.openUrl = [this](const QUrl& url) {
      opened << url;
      return true;
    };
    services.showLicenses = [this] { shown << QStringLiteral("licenses"); };
    services.showLegalDocument = [this](const QString& name) { shown << name; };
    services.clock = [] { return QDateTime(QDate(2026, 12, 16), QTime(9, 30, 5, 120)); };
    services.platform = QStringLiteral("linux");
    services.portal = QUrl(QStringLiteral("https://account.example.test"));
    adjust(services);
    scope = std::make_unique<SettingsScope>(std::move(services));
    waitForLoginItem();
  }

  // Lets a test change the services before the scope is made.
  virtual void adjust(SettingsServices&) {}

  void waitForLoginItem() {
    while (!launchAtLoginNotifier.state()) QCoreApplication::processEvents();
  }
  SettingsNotifier& notifier() { return scope->notifier(); }
  SettingsTransferNotifier& transfer() { return scope->transfer(); }

  SidebarExpandedNotifier sidebar{true};
  PreferenceShellSettings shellSettings{preferences};
  AmbientLayerNotifier ambient{shellSettings};
  records::MissionRecordNotifier missionRecord{std::nullopt, nullptr};
  RecordingFeedback* feedback = nullptr;
  FakeSettingsFiles* files = nullptr;
  int scanCacheCleared = 0;
  QString logFolder = QStringLiteral("/home/ada/.local/share/zelmor_tarvo/app_logs");
  QList<QUrl> opened;
  QStringList shown;
  std::unique_ptr<SettingsScope> scope;
};

}  // namespace zt::app::settings::testing
