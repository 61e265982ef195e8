// The ambient orbits as the software renderer draws them: straight into the window, and
// drawn again at each step of the turn.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSGRendererInterface>

#include "shared/widgets/painters.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

class OrbitPainterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The application's renderer without a graphics card; chosen before any window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    test::ensureQtApp();
  }
  void SetUp() override {
    window.setColor(Qt::black);
    window.resize(440, 360);
    orbits = new OrbitPainter(window.contentItem());
    orbits->setSize(QSizeF(440, 360));
    orbits->setProperty("section", QStringLiteral("cleaner"));
    orbits->setProperty("color", QColor(Qt::white));
    window.show();
  }
  // The pixels the orbits lit.
  QList<QPoint> litPixels() {
    const QImage image = window.grabWindow();
    QList<QPoint> lit;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) > 0) lit.append({x, y});
      }
    }
    return lit;
  }

  QQuickWindow window;
  OrbitPainter* orbits = nullptr;
};

TEST_F(OrbitPainterTest, DrawsIntoTheWindowAndTurnsWithTheAngle) {
  ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
  const auto upright = litPixels();
  EXPECT_GT(upright.size(), 500);
  orbits->setProperty("angle", 90.0);
  const auto turned = litPixels();
  EXPECT_GT(turned.size(), 500);
  EXPECT_NE(turned, upright);
  orbits->setProperty("angle", 0.0);
  EXPECT_EQ(litPixels(), upright);
}

TEST_F(OrbitPainterTest, TransparentOrbitsLeaveTheWindowAlone) {
  orbits->setProperty("color", QColor(Qt::transparent));
  EXPECT_TRUE(litPixels().isEmpty());
}

}  // namespace
}  // namespace zt::app
