#include "main/app_entry.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include "core/log/log.h"
#include "core/startup/start_sequence.h"
#include "core/startup/window_ready_gate.h"
#include "core/theme/application_theme.h"

namespace zt::app {
namespace {

StartOutcome& startOutcome() {
  static StartOutcome outcome;
  return outcome;
}

}  // namespace

QUrl startApplication() {
  startOutcome() = runStartSequence(StartDependencies::forPlatform(), WindowReadyGate::shared());
  return QUrl(QString::fromLatin1(startOutcome().bridgeError ? kBridgeErrorQmlUrl : kRootQmlUrl));
}

void prepareEngine(QQmlEngine& engine) {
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
  WindowReadyGate& gate = WindowReadyGate::shared();
  QObject::connect(&window, &QQuickWindow::frameSwapped, &gate, &WindowReadyGate::open,
                   Qt::SingleShotConnection);
  QTimer::singleShot(fallbackMilliseconds, &gate, &WindowReadyGate::open);
}

}  // namespace zt::app
