// The whole executable runs in a home of its own: the preference file, the data folder and
// the log land in a temporary folder, set before Qt reads any of these places.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/qt_app.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("HOME", home.path().toUtf8());
  for (const char* variable :
       {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
    qputenv(variable,
            (home.path() + QLatin1Char('/') + QString::fromLatin1(variable).toLower()).toUtf8());
  }
  zt::test::ensureQtApp();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
