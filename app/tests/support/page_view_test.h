#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QSize>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>

#include "support/view_driver.h"

namespace zt::test {

// Saves the window as <folder>/<name>-dark.png and -light.png under build/artifacts/, then
// leaves the shell dark again; expects no shown toast over a control (see control_fit.h).
void pictureInBothThemes(QQuickWindow& window, const QString& folder, const QString& name);

// Shows a toast over what the window shows (unless one shows already) and expects it clear of
// every control the user can reach; saves <folder>/<name>-toast.png.
void lookWithAToast(QQuickWindow& window, const QString& folder, const QString& name);

// The window at 900 × 600 in German and Portuguese, the languages with the longest words:
// expects no text cut or running into another (see text_fit.h), no control out of the
// window, cut or over another, and a toast shown over it clear of every control
// (control_fit.h); saves <folder>/<name>-900x600-<language>-dark.png and -light.png, and
// -toast.png with the toast; then the size and language it had. `before` runs after each
// language is set (to open again what took the language it was opened in), `after` after
// each look.
void lookInSmallWindow(QQuickWindow& window, const QString& folder, const QString& name,
                       const std::function<void()>& before = {},
                       const std::function<void()>& after = {});
// The same look in the languages given (codes such as "nl").
void lookInSmallWindowIn(QQuickWindow& window, const QString& folder, const QString& name,
                         const QStringList& languages, const std::function<void()>& before = {},
                         const std::function<void()>& after = {});

// A left click with the mouse in the middle of `item` once it has come to rest; `name` only
// labels a failure. An item in a scrolling area must still be under the pointer after the
// click: a list that jumps on a selection fails.
void clickWithMouse(QQuickWindow& window, QQuickItem* item, const QString& name);

// The application's root view offscreen, driven as a user would: finds elements by key,
// clicks them with the mouse and pictures the window in dark and light.
class PageView {
 public:
  // Loads the root view at `size`; the routes go through the shell scope in force.
  void open(QSize size);
  void close();
  // The shown element with the key, or null.
  QQuickItem* find(const QString& name) const;
  // A left click in the middle of the shown element.
  void click(const QString& name);
  // Saves build/artifacts/<folder>/<name>-dark.png and -light.png, and looks at the state in
  // the smallest window (lookInSmallWindow).
  void picture(const QString& folder, const QString& name);

  std::unique_ptr<QQuickView> view;
};

// A view test: the Qt application and animations off for the suite, warnings collected
// from SetUp to TearDown, and one page view.
class PageViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  void openRoot(QSize size) { page.open(size); }
  QQuickItem* find(const QString& name) const { return page.find(name); }
  void click(const QString& name) { page.click(name); }
  void picture(const QString& folder, const QString& name) { page.picture(folder, name); }

  PageView page;
};

}  // namespace zt::test
