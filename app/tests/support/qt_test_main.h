#pragma once

// The main() of a test executable whose code needs a running Qt core application (ports,
// futures, event-loop delivery). Include it from exactly one source file of the folder.

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
