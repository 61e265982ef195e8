// A window at rest draws nothing: the ambient orbits move in steps, one frame each, and stop
// with animations off and while the window is hidden or minimised; no page keeps the scene
// redrawing when nothing on it changes.
#include <QElapsedTimer>
#include <atomic>

#include "shared/widgets/ambient_motion.h"
#include "window/window_fixture.h"

namespace zt::app::window_test {
namespace {

// Frames the window shows, counted as the render loop reports them.
class FrameCounter {
 public:
  explicit FrameCounter(QQuickWindow& window) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [this] { ++frames_; }, Qt::DirectConnection);
  }
  // The frames shown while the event loop runs for `ms`.
  int during(int ms) {
    const int before = frames_;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) pump(1);
    return frames_ - before;
  }

 private:
  std::atomic<int> frames_ = 0;
};

class IdleFrames : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    counter = std::make_unique<FrameCounter>(*view);
  }
  void TearDown() override {
    kit::ZmMotion::instance()->setAnimationsDisabled(true);
    counter.reset();
    WindowTest::TearDown();
  }
  // Lets the page's entrance and first loads finish.
  void settle() { counter->during(1200); }
  QQuickItem* background() const { return find(QStringLiteral("section-background")); }
  double turn() const { return background()->property("turn").toDouble(); }
  bool running() const { return background()->property("running").toBool(); }

  std::unique_ptr<FrameCounter> counter;
};

TEST_F(IdleFrames, TheOrbitsTurnInStepsAndRestWithAnimationsOffAndWhileTheWindowIsAway) {
  kit::ZmMotion::instance()->setAnimationsDisabled(false);
  // A page without live figures: the dashboard's telemetry draws a frame when it changes.
  go(QStringLiteral("/settings"));
  ASSERT_NE(background(), nullptr);
  ASSERT_TRUE(running());
  const double start = turn();
  ASSERT_TRUE(pumpUntil([&] { return turn() != start; })) << "the orbits never moved";
  EXPECT_DOUBLE_EQ(turn(), AmbientMotion::nextTurn(start));
  EXPECT_DOUBLE_EQ(find(QStringLiteral("section-orbits"))->property("angle").toDouble(),
                   turn() * 360);
  // A few steps' worth of time draws about a frame a step, not one per display refresh.
  const int interval = AmbientMotion::stepInterval();
  EXPECT_LE(counter->during(3 * interval), 3 + 2);

  struct Away {
    const char* name;
    std::function<void()> leave;
    std::function<void()> come_back;
  };
  const Away aways[] = {
      {"animations off", [] { kit::ZmMotion::instance()->setAnimationsDisabled(true); },
       [] { kit::ZmMotion::instance()->setAnimationsDisabled(false); }},
      {"window hidden", [&] { view->hide(); }, [&] { view->show(); }},
      {"window minimised", [&] { view->showMinimized(); }, [&] { view->showNormal(); }},
  };
  for (const Away& away : aways) {
    SCOPED_TRACE(away.name);
    away.leave();
    pump();
    EXPECT_FALSE(running());
    const double rested = turn();
    EXPECT_EQ(counter->during(3 * interval), 0) << "a window at rest draws nothing";
    EXPECT_EQ(turn(), rested);
    away.come_back();
    pump();
    EXPECT_TRUE(running());
    EXPECT_EQ(turn(), rested) << "the turn goes on from where it stopped";
  }
}

TEST_F(IdleFrames, NoPageKeepsRedrawingWhileNothingChanges) {
  // Animations are off here (as with reduce motion): what is left is what the pages draw on
  // their own. A label that changes once a second may draw a frame a second.
  for (const char* route : {"/", "/cleaner", "/monitor", "/security", "/settings"}) {
    SCOPED_TRACE(route);
    go(QString::fromLatin1(route));
    settle();
    EXPECT_LE(counter->during(2000), 3);
  }
}

}  // namespace
}  // namespace zt::app::window_test
