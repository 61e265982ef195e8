#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/data_folder/legacy_migration_report.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"

namespace zt::app {

class WindowReadyGate;

// What the start touches outside App's own code, replaceable in tests.
struct StartDependencies {
  std::function<std::optional<QString>()> dataFolder;
  std::function<LegacyMigrationReport(const QString& dataFolder)> migrate;
  std::function<LegacyMigrationReport(const QString& dataFolder)> moveQuarantine;
  std::function<QFuture<void>()> initializeBridge;
  std::function<QStringList(const QString& dataFolder)> setCoreDataDir;
  std::function<std::unique_ptr<PreferenceStore>()> openPreferenceStore;

  static StartDependencies forPlatform();
};

// What the window and the root view need once the start has run.
struct StartOutcome {
  std::optional<QString> dataFolder;
  std::unique_ptr<PreferenceStore> store;
  std::unique_ptr<PreferencesService> preferences;
  std::optional<QString> bridgeError;  // the root shows the bridge-error screen
};

// Everything before the first frame, in order: data folder, legacy-data migration, log,
// its report lines, the quarantine move behind the window-ready gate, error hooks,
// preferences (retired keys purged), debug level, core library and its data folder.
StartOutcome runStartSequence(const StartDependencies& dependencies, WindowReadyGate& gate);

}  // namespace zt::app
