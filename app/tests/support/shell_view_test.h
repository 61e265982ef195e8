#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>
#include <QSize>
#include <memory>

namespace zt::test {

// A view test inside the application's shell: the root view offscreen on a shell in memory
// with animations off, warnings collected from SetUp to TearDown; finds and clicks elements
// by key and pictures the window in dark and light.
class ShellViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Loads the root view at `size` and goes to `route`.
  void openShell(const QString& route, QSize size);
  // The shown element with the key, or null.
  QQuickItem* find(const QString& name) const;
  void click(const QString& name);
  // A left click with the mouse in the middle of the shown element, for elements that are
  // no button (a card header, a row).
  void clickWithMouse(const QString& name);
  // Saves build/artifacts/<folder>/<name>-dark.png and -light.png, and looks at the state in
  // the smallest window (lookInSmallWindow).
  void picture(const QString& folder, const QString& name);

  std::unique_ptr<QQuickView> view;
};

}  // namespace zt::test
