#include "support/qt_app.h"

#include <QApplication>

namespace zt::test {

void ensureQtApp() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "app-test";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

}  // namespace zt::test
