#include "main/app_entry.h"

#include <QQmlEngine>

namespace zt::app {

void prepareEngine(QQmlEngine& engine) { engine.addImportPath(QStringLiteral("qrc:/")); }

}  // namespace zt::app
