#include "core/startup/start_sequence.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "core/bridge/bridge_errors.h"
#include "core/data_folder/tarvo_data_dir.h"
#include "core/log/log_service.h"
#include "core/startup/window_ready_gate.h"

namespace zt::app {
namespace {

QStringList logFileLines() {
  QFile file(LogService::instance().currentFilePath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  for (const QString& line :
       QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    lines << line.mid(24);  // without the time stamp
  }
  return lines;
}

bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition() && timer.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

// One process-wide log: each case starts it afresh in its own data folder.
class StartSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogService::instance().dispose();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       folder.filePath(QStringLiteral("config")));
    dependencies.dataFolder = [this] {
      return std::optional<QString>(folder.filePath(QStringLiteral("data")));
    };
    dependencies.migrate = [](const QString&) {
      LegacyMigrationReport report;
      report.moved << QStringLiteral(
          "/old/zelmor_tarvo_1.log to /data/app_logs/zelmor_tarvo_1.log");
      return report;
    };
    dependencies.moveQuarantine = [this](const QString&) {
      quarantineMoves++;
      LegacyMigrationReport report;
      report.removedFolders << QStringLiteral("/old/quarantine");
      return report;
    };
    dependencies.initializeBridge = [] { return QtFuture::makeReadyFuture(); };
    dependencies.setCoreDataDir = [](const QString&) {
      return QStringList{QStringLiteral("created the folder")};
    };
    dependencies.openPreferenceStore = [this] {
      auto store = std::make_unique<MemoryPreferenceStore>();
      for (auto it = storedPreferences.begin(); it != storedPreferences.end(); ++it)
        store->setValue(it.key(), it.value());
      return store;
    };
  }
  void TearDown() override {
    LogService::instance().dispose();
    TarvoDataDir::setBase(std::nullopt);
    Log::setLevel(LogLevel::Info);
  }

  QTemporaryDir folder;
  StartDependencies dependencies;
  QMap<QString, QVariant> storedPreferences;
  WindowReadyGate gate;
  std::atomic<int> quarantineMoves = 0;
};

TEST_F(StartSequenceTest, LogLinesFollowTheStartOrderAndTheQuarantineWaitsForTheWindow) {
  const StartOutcome outcome = runStartSequence(dependencies, gate);
  EXPECT_FALSE(outcome.bridgeError.has_value());
  EXPECT_EQ(LogService::instance().currentFilePath().section(QLatin1Char('/'), 0, -2),
            folder.filePath(QStringLiteral("data/app_logs")));
  EXPECT_EQ(logFileLines(),
            (QStringList{QStringLiteral("[INFO ] [Log] Log service initialized"),
                         QStringLiteral("[INFO ] [DataFolder] moved /old/zelmor_tarvo_1.log to "
                                        "/data/app_logs/zelmor_tarvo_1.log"),
                         QStringLiteral("[INFO ] [DataFolder] core: created the folder")}));
  QCoreApplication::processEvents();
  EXPECT_EQ(quarantineMoves, 0);
  EXPECT_FALSE(TarvoDataDir::quarantineMoved().isFinished());
  gate.open();
  ASSERT_TRUE(waitFor([] { return TarvoDataDir::quarantineMoved().isFinished(); }));
  EXPECT_EQ(quarantineMoves, 1);
  EXPECT_EQ(
      logFileLines().last(),
      QStringLiteral("[INFO ] [DataFolder] quarantine: removed the empty folder /old/quarantine"));
}

TEST_F(StartSequenceTest, AFailingMigrationIsOneLineAndTheStartGoesOn) {
  dependencies.migrate = [](const QString&) -> LegacyMigrationReport {
    throw std::runtime_error("disk gone");
  };
  const StartOutcome outcome = runStartSequence(dependencies, gate);
  EXPECT_FALSE(outcome.bridgeError.has_value());
  EXPECT_TRUE(
      logFileLines().contains(QStringLiteral("[INFO ] [DataFolder] migration failed: disk gone")));
}

TEST_F(StartSequenceTest, PreferencesArePurgedAndDebugLoggingTakesEffect) {
  storedPreferences[QStringLiteral("send_analytics")] = true;
  storedPreferences[QStringLiteral("debug_logging")] = true;
  const StartOutcome outcome = runStartSequence(dependencies, gate);
  EXPECT_FALSE(outcome.store->contains(QStringLiteral("send_analytics")));
  EXPECT_EQ(Log::level(), LogLevel::Debug);
}

TEST_F(StartSequenceTest, AFailingDataDirectoryCallAfterTheHandshakeIsABridgeError) {
  dependencies.setCoreDataDir = [](const QString&) -> QStringList {
    throw CoreTextError(QStringLiteral("data folder is read-only"));
  };
  const StartOutcome outcome = runStartSequence(dependencies, gate);
  ASSERT_TRUE(outcome.bridgeError.has_value());
  EXPECT_TRUE(outcome.bridgeError->contains(QStringLiteral("data folder is read-only")));
  EXPECT_TRUE(logFileLines().last().startsWith(
      QStringLiteral("[ERROR] [Startup] Core bridge failed to initialize: ")));
}

TEST_F(StartSequenceTest, WithoutADataFolderNothingIsMigratedAndTheCoreIsNotToldAFolder) {
  const QByteArray oldState = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", folder.filePath(QStringLiteral("state")).toUtf8());
  bool migrated = false;
  bool told = false;
  dependencies.dataFolder = [] { return std::optional<QString>(); };
  dependencies.migrate = [&migrated](const QString&) {
    migrated = true;
    return LegacyMigrationReport();
  };
  dependencies.setCoreDataDir = [&told](const QString&) {
    told = true;
    return QStringList();
  };
  const StartOutcome outcome = runStartSequence(dependencies, gate);
  qputenv("XDG_STATE_HOME", oldState);
  EXPECT_FALSE(migrated || told || outcome.bridgeError.has_value());
  EXPECT_TRUE(LogService::instance().currentFilePath().startsWith(
      folder.filePath(QStringLiteral("state/zelmor_tarvo/logs"))));
}

QFile::Permissions modeOf(const QString& path) {
  return QFileInfo(path).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

// The logs name every path a clean or an uninstall took: the data folder and the log folder
// are the user's alone (0700) and so is every log file in it (0600), also where an earlier
// start made them open to others.
TEST_F(StartSequenceTest, TheDataFolderAndTheLogsAreTheUsersAloneAlsoWhenMadeEarlier) {
  const QFile::Permissions folderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const QFile::Permissions fileMode = QFile::ReadOwner | QFile::WriteOwner;
  const QFile::Permissions openFolder =
      folderMode | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  const QString data = folder.filePath(QStringLiteral("data"));
  const QString logs = data + QStringLiteral("/app_logs");
  for (const bool madeEarlier : {false, true}) {
    SCOPED_TRACE(madeEarlier ? "made earlier" : "made now");
    LogService::instance().dispose();
    QDir(data).removeRecursively();
    const QString earlierLog = logs + QStringLiteral("/zelmor_tarvo_2020-01-01.log");
    if (madeEarlier) {
      ASSERT_TRUE(QDir().mkpath(logs));
      QFile log(earlierLog);
      ASSERT_TRUE(log.open(QIODevice::WriteOnly));
      log.write("Deleted permanently: /home/ann/secret\n");
      log.close();
      for (const QString& path : {data, logs}) QFile::setPermissions(path, openFolder);
      QFile::setPermissions(earlierLog, fileMode | QFile::ReadGroup | QFile::ReadOther);
    }
    runStartSequence(dependencies, gate);
    EXPECT_EQ(modeOf(data), folderMode);
    EXPECT_EQ(modeOf(logs), folderMode);
    ASSERT_TRUE(QFileInfo::exists(LogService::instance().currentFilePath()));
    EXPECT_EQ(modeOf(LogService::instance().currentFilePath()), fileMode);
    if (madeEarlier) {
      EXPECT_EQ(modeOf(earlierLog), fileMode);
    }
  }
}

// A settings file that cannot be kept (a folder in its place, its folder taken by a file, or
// a folder that takes no writes) is said and logged with its path at every start; what is
// chosen still holds until the application closes, and the next start begins afresh.
TEST_F(StartSequenceTest, SettingsThatCannotBeSavedAreSaidAndLogged) {
  const QString config = folder.filePath(QStringLiteral("config"));
  const QString settingsFolder = config + QStringLiteral("/zelmor_tarvo");
  const QString file = settingsFolder + QStringLiteral("/preferences.conf");
  dependencies.openPreferenceStore = [] { return std::make_unique<SettingsPreferenceStore>(); };
  const struct {
    const char* name;
    std::function<bool()> spoil;  // false where this case cannot be made here
    bool saved;
  } cases[] = {
      {"a usable file", [] { return true; }, true},
      {"a folder in the file's place", [&] { return QDir().mkpath(file); }, false},
      {"a file in the folder's place",
       [&] {
         QFile blocker(settingsFolder);
         return QDir().mkpath(config) && blocker.open(QIODevice::WriteOnly);
       },
       false},
      // The superuser writes into any folder: this case needs an ordinary user.
      {"a folder that takes no writes",
       [&] {
         return ::geteuid() != 0 && QDir().mkpath(settingsFolder) &&
                QFile::setPermissions(settingsFolder, QFile::ReadOwner | QFile::ExeOwner);
       },
       false},
  };
  for (const auto& [name, spoil, saved] : cases) {
    SCOPED_TRACE(name);
    LogService::instance().dispose();
    QFile::setPermissions(settingsFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(config).removeRecursively();
    QFile::remove(settingsFolder);
    if (!spoil()) continue;
    const StartOutcome first = runStartSequence(dependencies, gate);
    const QString warning =
        QStringLiteral("[WARNING] [Preferences] Settings cannot be saved: ") + file +
        QStringLiteral(" cannot be written, so choices last until Tarvo closes");
    EXPECT_EQ(first.preferences->unsavablePlace(),
              saved ? std::nullopt : std::optional<QString>(file));
    EXPECT_EQ(logFileLines().contains(warning), !saved);
    first.preferences->setHasCompletedOnboarding();
    EXPECT_TRUE(first.preferences->hasCompletedOnboarding());  // for the rest of this run
    // The next start reads what the file holds.
    QFile kept(file);
    EXPECT_EQ(kept.open(QIODevice::ReadOnly) &&
                  kept.readAll().contains("zt.has_completed_onboarding=true"),
              saved);

    LogService::instance().dispose();
    runStartSequence(dependencies, gate);
    EXPECT_EQ(logFileLines().contains(warning), !saved);
  }
  QFile::setPermissions(settingsFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A store that finds it cannot keep a value only when a later write fails says so then, once.
TEST(SettingsPreferenceStore, AWriteThatFailsLaterIsSaidOnceAndHeldInMemory) {
  QTemporaryDir folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     folder.filePath(QStringLiteral("config")));
  SettingsPreferenceStore store;
  ASSERT_EQ(store.unsavablePlace(), std::nullopt);
  int told = 0;
  store.setUnsavableListener([&told] { ++told; });
  store.setValue(QStringLiteral("scan_depth"), 2);
  const QString file = folder.filePath(QStringLiteral("config/zelmor_tarvo/preferences.conf"));
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkpath(file));
  store.setValue(QStringLiteral("scan_depth"), 0);
  store.remove(QStringLiteral("theme_mode"));
  EXPECT_EQ(told, 1);
  EXPECT_EQ(store.unsavablePlace(), file);
  EXPECT_EQ(store.value(QStringLiteral("scan_depth")).toInt(), 0);
  EXPECT_FALSE(store.contains(QStringLiteral("theme_mode")));
}

// The real core client: a library that cannot be loaded ends in the bridge-error screen.
TEST_F(StartSequenceTest, AMissingCoreLibraryIsABridgeError) {
  qputenv("ZELMOR_TARVO_CORE_LIB", "/nonexistent");
  const StartDependencies platform = StartDependencies::forPlatform();
  dependencies.initializeBridge = platform.initializeBridge;
  dependencies.setCoreDataDir = platform.setCoreDataDir;
  const StartOutcome outcome = runStartSequence(dependencies, gate);
  ASSERT_TRUE(outcome.bridgeError.has_value());
  EXPECT_FALSE(outcome.bridgeError->isEmpty());
  EXPECT_TRUE(logFileLines().last().contains(QStringLiteral("[Startup]")));
}

TEST(WindowReadyGate, OpensOnceAndRunsWaitingTasksOnce) {
  WindowReadyGate gate;
  int runs = 0;
  gate.whenReady(&gate, [&runs] { ++runs; });
  gate.open();
  gate.open();
  EXPECT_EQ(runs, 1);
  gate.whenReady(&gate, [&runs] { ++runs; });
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace zt::app
