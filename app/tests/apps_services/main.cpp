// The Linux icon look-up renders themed icons, which needs a GUI application.
#include <gtest/gtest.h>

#include "support/qt_app.h"

int main(int argc, char** argv) {
  zt::test::ensureQtApp();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
