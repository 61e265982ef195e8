#include "core/shell/window_config.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "core/shell/window_bounds_saver.h"
#include "core/shell/window_manager.h"
#include "services/method_channel.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;

class FakeWindow : public WindowManager {
 public:
  QStringList calls;
  bool showWorks = true;
  bool maximized = false;
  QRect geometry{10, 20, 1000, 700};

  bool ensureInitialized() override { return record("init"); }
  bool setMinimumSize(int w, int h) override {
    return record(QStringLiteral("min %1x%2").arg(w).arg(h));
  }
  bool setTitle(const QString& title) override { return record("title " + title); }
  bool show() override { return record("show") && showWorks; }
  bool focus() override { return record("focus"); }
  bool isMaximized() const override { return maximized; }
  void setMaximized(bool m) override { maximized = m; }
  QRect bounds() const override { return geometry; }

 private:
  bool record(const QString& call) {
    calls << call;
    return true;
  }
};

class FakeBounds : public WindowBoundsStore {
 public:
  std::optional<QRect> bounds;
  std::optional<bool> maximized;
  void setWindowBounds(const QRect& b) override { bounds = b; }
  void setWindowMaximized(bool m) override { maximized = m; }
};

class WindowConfigTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zt::test::ensureQtApp(); }
  void SetUp() override { WindowConfig::resetForTest(); }
  void TearDown() override {
    MethodMessenger::shared().setHandler(WindowConfig::kSplashChannel, {});
    WindowConfig::resetForTest();
  }
  static void settle() {
    QElapsedTimer timer;
    timer.start();
    while (!WindowConfig::isReady() && timer.elapsed() < 2000) QCoreApplication::processEvents();
  }
};

TEST_F(WindowConfigTest, InitializeSetsMinimumSizeThenTitle) {
  FakeWindow window;
  WindowConfig::initialize(window);
  EXPECT_EQ(window.calls, (QStringList{"init", "min 900x600", "title Zelmor Tarvo"}));
}

TEST_F(WindowConfigTest, OverlappingShowsShowOnceAndCompleteTheSignalOnce) {
  int removes = 0;
  MethodMessenger::shared().setHandler(WindowConfig::kSplashChannel,
                                       [&](const MethodCall& call, const MethodResult& result) {
                                         if (call.method == QLatin1String("remove")) ++removes;
                                         result.success(true);
                                       });
  int ready = 0;
  QObject receiver;
  WindowConfig::whenReady(&receiver, [&] { ++ready; });
  FakeWindow window;
  WindowConfig::showMainWindow(window);
  WindowConfig::showMainWindow(window);
  settle();
  WindowConfig::showMainWindow(window);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.calls.count("show"), 1);
  EXPECT_EQ(removes, 1);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(WindowConfig::windowShown());
  int late = 0;
  WindowConfig::whenReady(&receiver, [&] { ++late; });
  EXPECT_EQ(late, 1);
}

TEST_F(WindowConfigTest, MissingSplashOrFailingShowStillCompletesTheSignal) {
  FakeWindow window;
  WindowConfig::showMainWindow(window);  // nobody handles the splash channel
  settle();
  EXPECT_TRUE(WindowConfig::isReady());

  WindowConfig::resetForTest();
  FakeWindow broken;
  broken.showWorks = false;
  WindowConfig::showMainWindow(broken);
  EXPECT_TRUE(WindowConfig::isReady());
  EXPECT_FALSE(broken.calls.contains("focus"));
}

TEST_F(WindowConfigTest, SaveBoundsKeepsTheLastUnmaximisedBounds) {
  FakeWindow window;
  FakeBounds store;
  window.maximized = true;
  WindowConfig::saveBounds(window, store);
  EXPECT_FALSE(store.bounds.has_value());
  EXPECT_EQ(store.maximized, std::optional<bool>(true));
  window.maximized = false;
  WindowConfig::saveBounds(window, store);
  EXPECT_EQ(store.bounds, std::optional<QRect>(QRect(10, 20, 1000, 700)));
  EXPECT_EQ(store.maximized, std::optional<bool>(false));
}

// The host maximises a window that was closed maximised before the interface shows it:
// showing it keeps it maximised, and what is stored stays as it was.
TEST_F(WindowConfigTest, ShowingKeepsTheHostsMaximisedWindowAndWhatIsStored) {
  QWindow window;
  window.setGeometry(100, 80, 700, 500);
  // Created unmaximised first, as the host's window is, so the platform knows its normal size.
  window.create();
  window.showMaximized();
  QCoreApplication::processEvents();
  ASSERT_EQ(window.visibility(), QWindow::Maximized);
  FakeBounds store;
  new WindowBoundsSaver(window, store);
  QtWindowManager manager(&window);
  WindowConfig::showMainWindow(manager);
  settle();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(window.visibility(), QWindow::Maximized);
  EXPECT_NE(store.maximized, std::optional<bool>(false)) << "the stored flag was overwritten";
  EXPECT_FALSE(store.bounds.has_value()) << "the maximised size was stored as the bounds";

  // Restoring it stores its normal bounds and the flag.
  manager.setMaximized(false);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(window.visibility(), QWindow::Windowed);
  EXPECT_EQ(store.maximized, std::optional<bool>(false));
  ASSERT_TRUE(store.bounds.has_value());
  EXPECT_EQ(store.bounds->size(), QSize(700, 500));
}

}  // namespace
}  // namespace zt::app
