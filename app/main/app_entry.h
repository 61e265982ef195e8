#pragma once

#include <QUrl>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace zt::app {

class RootApplication;

// The QML file that the window shows as the application's root.
inline constexpr const char* kRootQmlUrl = "qrc:/App/Main.qml";
// The replacement root when the core library could not be started.
inline constexpr const char* kBridgeErrorQmlUrl = "qrc:/App/BridgeErrorApp.qml";
// The window counts as shown after this long even when no frame was reported.
inline constexpr int kWindowShowFallbackMilliseconds = 5000;

// Runs everything that must exist before the first frame (data folder, migration, log,
// error hooks, preferences, core library) and installs the services that share the one
// preference service. Returns the root view to load: App's main view,
// or the bridge-error screen when the core could not be started. Call once, before the
// window loads App.
QUrl startApplication();

// Registers the bundled licence notices and the link scheme, then starts the root
// application beside the window (none when the core could not be started). Keep it until
// the window is gone.
std::unique_ptr<RootApplication> startRootApplication();

// Prepares an engine to load App's views: import paths for the static QML modules, the
// theme, the start's bridge error for the error screen, and QML errors into the log.
void prepareEngine(QQmlEngine& engine);

// Prepares the window and shows it at its first frame, or after the fallback delay; its
// showing opens the window-ready gate. Saves the window's geometry as it changes.
void armWindowReady(QQuickWindow& window,
                    int fallbackMilliseconds = kWindowShowFallbackMilliseconds);

}  // namespace zt::app
