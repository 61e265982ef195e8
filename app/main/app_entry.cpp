#include "main/app_entry.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include "core/log/log.h"
#include "core/providers/app_providers.h"
#include "core/startup/start_sequence.h"
#include "core/startup/window_ready_gate.h"
#include "core/theme/application_theme.h"
#include "core/theme/system_appearance.h"
#include "main/app_services.h"
#include "main/root_services.h"
#include "main/window_start.h"
#include "services/method_channel.h"
#include "shared/widgets/control_accessibility.h"

namespace zt::app {
namespace {

StartOutcome& startOutcome() {
  static StartOutcome outcome;
  return outcome;
}

// Every consumer of preferences shares the one service the start created.
void installAppServices(PreferencesService& preferences) {
  AppServices::install(
      std::make_unique<AppServices>(preferences, std::make_unique<PortalAppearance>()));
}

}  // namespace

QUrl startApplication() {
  startOutcome() = runStartSequence(StartDependencies::forPlatform(), WindowReadyGate::shared());
  installAppServices(*startOutcome().preferences);
  return QUrl(QString::fromLatin1(startOutcome().bridgeError ? kBridgeErrorQmlUrl : kRootQmlUrl));
}

std::unique_ptr<RootApplication> startRootApplication() {
  const RootApplication::Environment environment = RootApplication::currentEnvironment();
  registerStartResources(environment);
  if (startOutcome().bridgeError) return nullptr;
  const AppServices& services = AppServices::shared();
  // The pages set the theme, motion and language the window follows.
  ProviderScope& scope = sharedProviderScope();
  scope.overrideWithValue(themeModeProvider, services.themeMode());
  scope.overrideWithValue(reduceMotionProvider, services.reduceMotion());
  scope.overrideWithValue(localeProvider, services.locale());
  return std::make_unique<RootApplication>(scope, services.preferences(), services.activity(),
                                           WindowReadyGate::shared(),
                                           zmkit::MethodMessenger::shared(), environment);
}

void prepareEngine(QQmlEngine& engine) {
  installControlAccessibility();
  engine.addImportPath(QStringLiteral("qrc:/"));
  installApplicationTheme();
  engine.rootContext()->setContextProperty(QStringLiteral("coreBridgeError"),
                                           startOutcome().bridgeError.value_or(QString()));
  QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) {
      Log::error(QStringLiteral("QML error: ") + warning.toString(), QStringLiteral("QML"));
    }
  });
}

void armWindowReady(QQuickWindow& window, int fallbackMilliseconds) {
  startWindow(window, WindowReadyGate::shared(), AppServices::shared(), fallbackMilliseconds);
}

}  // namespace zt::app
