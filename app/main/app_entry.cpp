#include "main/app_entry.h"

#include <QQmlEngine>

#include "core/theme/application_theme.h"

namespace zt::app {

void prepareEngine(QQmlEngine& engine) {
  engine.addImportPath(QStringLiteral("qrc:/"));
  installApplicationTheme();
}

}  // namespace zt::app
