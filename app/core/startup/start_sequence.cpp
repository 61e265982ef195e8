#include "core/startup/start_sequence.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QThread>
#include <exception>

#include "bridge/api.h"
#include "core/bridge/bridge_errors.h"
#include "core/bridge/bridge_service.h"
#include "core/data_folder/legacy_data_migration.h"
#include "core/data_folder/tarvo_data_dir.h"
#include "core/log/log_service.h"
#include "core/log/unhandled_error.h"
#include "core/startup/window_ready_gate.h"

namespace zt::app {
namespace {

const QString kDataFolderTag = QStringLiteral("DataFolder");

QStringList migrationLines(const StartDependencies& dependencies, const QString& folder) {
  try {
    return dependencies.migrate(folder).lines();
  } catch (const std::exception& error) {
    return {QStringLiteral("migration failed: ") + QString::fromUtf8(error.what())};
  }
}

// Runs the quarantine move off the event loop once the window is ready and logs its lines.
QFuture<void> startQuarantineMove(const StartDependencies& dependencies, const QString& folder,
                                  WindowReadyGate& gate) {
  auto promise = std::make_shared<QFutureInterface<void>>();
  promise->reportStarted();
  gate.whenReady(&gate, [move = dependencies.moveQuarantine, folder, promise] {
    auto report = std::make_shared<std::optional<LegacyMigrationReport>>();
    auto failure = std::make_shared<QString>();
    QThread* worker = QThread::create([move, folder, report, failure] {
      try {
        *report = move(folder);
      } catch (const std::exception& error) {
        *failure = QString::fromUtf8(error.what());
      }
    });
    QObject::connect(
        worker, &QThread::finished, &WindowReadyGate::shared(), [worker, report, failure, promise] {
          if (*report) {
            for (const QString& line : (*report)->lines())
              Log::info(QStringLiteral("quarantine: ") + line, kDataFolderTag);
          } else {
            Log::error(QStringLiteral("quarantine move failed: ") + *failure, kDataFolderTag);
          }
          promise->reportFinished();
          worker->deleteLater();
        });
    worker->start();
  });
  return promise->future();
}

void installErrorHooks() {
  setUnhandledErrorHandler([](std::exception_ptr error) {
    Log::error(QStringLiteral("Unhandled platform error: ") + exceptionText(error),
               QStringLiteral("Platform"));
  });
}

// The core answers on the event loop, so the wait keeps it turning; rethrows a failure.
void awaitOnEventLoop(QFuture<void> future) {
  if (!future.isFinished()) {
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished()) loop.exec();
  }
  future.waitForFinished();
}

// Loads the core and hands it the data folder; the failure's text on any error.
std::optional<QString> startCore(const StartDependencies& dependencies,
                                 const std::optional<QString>& folder) {
  try {
    awaitOnEventLoop(dependencies.initializeBridge());
    if (folder) {
      for (const QString& line : dependencies.setCoreDataDir(*folder)) {
        Log::info(QStringLiteral("core: ") + line, kDataFolderTag);
      }
    }
    return std::nullopt;
  } catch (...) {
    const QString text = bridgeErrorText(std::current_exception());
    Log::error(QStringLiteral("Core bridge failed to initialize: ") + text,
               QStringLiteral("Startup"));
    return text;
  }
}

}  // namespace

StartDependencies StartDependencies::forPlatform() {
  StartDependencies dependencies;
  dependencies.dataFolder = &linuxDataFolder;
  dependencies.migrate = [](const QString& folder) {
    return LegacyDataMigration::forPlatform(folder).run();
  };
  dependencies.moveQuarantine = [](const QString& folder) {
    return LegacyDataMigration::forPlatform(folder).moveQuarantine();
  };
  dependencies.initializeBridge = &BridgeService::initialize;
  dependencies.setCoreDataDir = [](const QString& folder) { return api::setAppDataDir(folder); };
  dependencies.openPreferenceStore = [] { return std::make_unique<SettingsPreferenceStore>(); };
  return dependencies;
}

StartOutcome runStartSequence(const StartDependencies& dependencies, WindowReadyGate& gate) {
  StartOutcome outcome;
  outcome.dataFolder = dependencies.dataFolder();
  QStringList reportLines;
  std::optional<QString> openFolder;
  if (outcome.dataFolder) {
    TarvoDataDir::setBase(outcome.dataFolder);
    // What it holds (the logs name every path a clean took) is the user's alone.
    openFolder = TarvoDataDir::makePrivateFolder(*outcome.dataFolder);
    reportLines = migrationLines(dependencies, *outcome.dataFolder);
  }
  LogService& log = LogService::instance();
  log.initialize(TarvoDataDir::logsDir());
  if (openFolder) {
    Log::warning(QStringLiteral("The data folder stays open to others: ") + *openFolder,
                 kDataFolderTag);
  }
  for (const QString& line : reportLines) Log::info(line, kDataFolderTag);
  if (outcome.dataFolder) {
    TarvoDataDir::quarantineMoveStarted(
        startQuarantineMove(dependencies, *outcome.dataFolder, gate));
  }
  installErrorHooks();
  outcome.store = dependencies.openPreferenceStore();
  outcome.preferences = std::make_unique<PreferencesService>(*outcome.store);
  if (outcome.preferences->debugLogging()) log.setLevel(LogLevel::Debug);
  outcome.bridgeError = startCore(dependencies, outcome.dataFolder);
  return outcome;
}

}  // namespace zt::app
