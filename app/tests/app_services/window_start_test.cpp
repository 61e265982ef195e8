// The window's part of the start: one showing, the splash removed, the ready gate opened,
// and the geometry saved as the window changes.
#include "main/window_start.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>

#include "core/preferences/preferences_service.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/window_bounds_saver.h"
#include "core/shell/window_config.h"
#include "core/startup/window_ready_gate.h"
#include "core/theme/system_appearance.h"
#include "main/app_services.h"
#include "services/method_channel.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;

bool pumpUntil(const std::function<bool()>& done, int ms = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

void pump() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct RecordedBounds : WindowBoundsStore {
  QList<QRect> bounds;
  QList<bool> maximized;
  void setWindowBounds(const QRect& b) override { bounds << b; }
  void setWindowMaximized(bool m) override { maximized << m; }
};

class WindowStartTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zt::test::ensureQtApp(); }
  void SetUp() override {
    WindowConfig::resetForTest();
    MethodMessenger::shared().setHandler(
        WindowConfig::kSplashChannel, [this](const MethodCall& call, const MethodResult& result) {
          splashCalls << call.method;
          result.success();
        });
    preferences = std::make_unique<PreferencesService>(store);
    services = std::make_unique<AppServices>(*preferences, std::make_unique<FakeAppearance>());
  }
  void TearDown() override {
    MethodMessenger::shared().setHandler(WindowConfig::kSplashChannel, {});
    WindowConfig::resetForTest();
  }

  QStringList splashCalls;
  MemoryPreferenceStore store;
  std::unique_ptr<PreferencesService> preferences;
  std::unique_ptr<AppServices> services;
  WindowReadyGate gate;
};

TEST_F(WindowStartTest, TheFirstFrameShowsTheWindowOnceRemovesTheSplashAndOpensTheGate) {
  store.setValue(QStringLiteral("notifications"), QStringLiteral("false"));
  NotificationService::instance().setEnabled(true);
  QQuickWindow window;
  startWindow(window, gate, *services, 60000);
  EXPECT_EQ(window.minimumSize(), QSize(900, 600));
  EXPECT_EQ(window.title(), QStringLiteral("Zelmor Tarvo"));
  EXPECT_FALSE(gate.isReady());

  window.show();
  ASSERT_TRUE(pumpUntil([this] { return gate.isReady(); }));
  pump();
  EXPECT_EQ(splashCalls, QStringList{QStringLiteral("remove")});
  EXPECT_FALSE(NotificationService::instance().enabled());
  NotificationService::instance().setEnabled(true);
}

TEST_F(WindowStartTest, WithoutAFrameTheFallbackShowsTheWindowAndOpensTheGate) {
  QQuickWindow window;  // never shown by anyone else
  startWindow(window, gate, *services, 30);
  ASSERT_TRUE(pumpUntil([this] { return gate.isReady(); }));
  EXPECT_TRUE(window.isVisible());
  pump();
  EXPECT_EQ(splashCalls, QStringList{QStringLiteral("remove")});
}

TEST_F(WindowStartTest, GeometryIsSavedOncePerChangeAndAMaximisedWindowKeepsItsLastBounds) {
  QQuickWindow window;
  window.setGeometry(100, 100, 1000, 700);
  window.show();
  pump();
  RecordedBounds saved;
  new WindowBoundsSaver(window, saved);

  window.setGeometry(50, 60, 1100, 720);
  ASSERT_TRUE(pumpUntil([&] { return !saved.maximized.isEmpty(); }));
  pump();
  EXPECT_EQ(saved.bounds, QList<QRect>{QRect(50, 60, 1100, 720)});
  EXPECT_EQ(saved.maximized, QList<bool>{false});

  saved = {};
  window.showMaximized();
  ASSERT_TRUE(pumpUntil([&] { return saved.maximized.contains(true); }));
  EXPECT_TRUE(saved.bounds.isEmpty());

  saved = {};
  window.showNormal();
  ASSERT_TRUE(pumpUntil([&] { return saved.maximized.contains(false); }));
  pump();
  EXPECT_EQ(saved.bounds.last(), QRect(50, 60, 1100, 720));

  saved = {};
  window.showMinimized();
  pump();
  EXPECT_TRUE(saved.bounds.isEmpty() && saved.maximized.isEmpty());
  window.showNormal();
  pump();

  saved = {};
  window.close();
  EXPECT_EQ(saved.maximized, QList<bool>{false});
  EXPECT_EQ(saved.bounds, QList<QRect>{QRect(50, 60, 1100, 720)});
}

}  // namespace
}  // namespace zt::app
