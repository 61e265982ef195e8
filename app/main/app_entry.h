#pragma once

class QQmlEngine;

namespace zt::app {

// The QML file that the window shows as the application's root.
inline constexpr const char* kRootQmlUrl = "qrc:/App/Main.qml";

// Prepares an engine to load App's views: import paths for the static QML modules.
void prepareEngine(QQmlEngine& engine);

}  // namespace zt::app
