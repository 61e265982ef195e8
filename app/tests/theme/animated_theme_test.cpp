#include "core/theme/animated_theme.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>

#include "support/qt_app.h"
#include "theme/colour_math.h"
#include "theme/zm_motion.h"

namespace zt::app {
namespace {

// The cross-fade is stepped by hand (setCurrentTime), never by waiting.
class AnimatedThemeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureQtApp(); }
  void SetUp() override { kit::ZmMotion::instance()->setAnimationsDisabled(false); }
  void TearDown() override { kit::ZmMotion::instance()->setAnimationsDisabled(false); }

  TarvoThemeObject* dark = tarvo_theme::of(true, QString());
  TarvoThemeObject* light = tarvo_theme::of(false, QString());
};

TEST_F(AnimatedThemeTest, EveryThemePropertyAnnouncesItsChange) {
  const QMetaObject& meta = AnimatedTheme::staticMetaObject;
  const QMetaMethod changed = QMetaMethod::fromSignal(&kit::ZmTheme::changed);
  for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
    const QMetaProperty p = meta.property(i);
    if (QByteArray(p.name()) == "target" || QByteArray(p.name()) == "animating") continue;
    EXPECT_EQ(p.notifySignal(), changed) << p.name();
  }
}

TEST_F(AnimatedThemeTest, FirstTargetIsShownAtOnce) {
  AnimatedTheme theme;
  theme.setTarget(light);
  EXPECT_FALSE(theme.animating());
  EXPECT_EQ(theme.ref(), light->ref());
  EXPECT_EQ(theme.surfaces(), TarvoSurfaces::light());
}

TEST_F(AnimatedThemeTest, CrossFadesOverTwoHundredMilliseconds) {
  AnimatedTheme theme;
  theme.setTarget(dark);
  QSignalSpy changed(&theme, &kit::ZmTheme::changed);
  theme.setTarget(light);
  ASSERT_TRUE(theme.animating());
  EXPECT_EQ(theme.animation().duration(), 200);
  EXPECT_EQ(theme.animation().easingCurve().type(), QEasingCurve::Linear);

  theme.animation().setCurrentTime(0);
  EXPECT_EQ(theme.surfaces(), TarvoSurfaces::dark());
  EXPECT_EQ(theme.baseColor(), dark->baseColor());
  EXPECT_TRUE(theme.isDark());

  const qsizetype announcedAtStart = changed.count();
  theme.animation().setCurrentTime(50);
  EXPECT_GT(changed.count(), announcedAtStart);
  EXPECT_EQ(theme.surfaces(), TarvoSurfaces::dark().lerp(TarvoSurfaces::light(), 0.25));
  EXPECT_EQ(theme.baseColor(), kit::lerpColour(dark->baseColor(), light->baseColor(), 0.25));
  EXPECT_EQ(
      theme.components().switchTrackOff,
      kit::lerpColour(dark->components().switchTrackOff, light->components().switchTrackOff, 0.25));
  EXPECT_EQ(theme.statusCritical(),
            kit::lerpColour(dark->statusCritical(), light->statusCritical(), 0.25));
  EXPECT_TRUE(theme.isDark());

  theme.animation().setCurrentTime(100);
  EXPECT_FALSE(theme.isDark());

  theme.animation().setCurrentTime(200);
  EXPECT_FALSE(theme.animating());
  EXPECT_EQ(theme.ref(), light->ref());
  EXPECT_EQ(theme.surfaces(), TarvoSurfaces::light());
}

TEST_F(AnimatedThemeTest, AccentChangesFadeToo) {
  AnimatedTheme theme;
  theme.setTarget(dark);
  TarvoThemeObject* blue = tarvo_theme::of(true, QStringLiteral("ff5f9ebd"));
  theme.setTarget(blue);
  theme.animation().setCurrentTime(100);
  EXPECT_EQ(theme.primaryColor(), kit::lerpColour(dark->primaryColor(), blue->primaryColor(), 0.5));
  theme.animation().setCurrentTime(200);
  EXPECT_EQ(theme.primaryColor(), blue->primaryColor());
}

TEST_F(AnimatedThemeTest, ANewTargetMidwayStartsFromWhatIsOnScreen) {
  AnimatedTheme theme;
  theme.setTarget(dark);
  theme.setTarget(light);
  theme.animation().setCurrentTime(100);
  const QColor halfway = theme.baseColor();
  theme.setTarget(dark);
  ASSERT_TRUE(theme.animating());
  theme.animation().setCurrentTime(0);
  EXPECT_EQ(theme.baseColor(), halfway);
  theme.animation().setCurrentTime(200);
  EXPECT_EQ(theme.ref(), dark->ref());
}

TEST_F(AnimatedThemeTest, JumpsWhenAnimationsAreDisabled) {
  AnimatedTheme theme;
  theme.setTarget(dark);
  kit::ZmMotion::instance()->setAnimationsDisabled(true);
  theme.setTarget(light);
  EXPECT_FALSE(theme.animating());
  EXPECT_EQ(theme.ref(), light->ref());
  EXPECT_EQ(theme.surfaces(), TarvoSurfaces::light());
}

TEST_F(AnimatedThemeTest, DisablingAnimationsMidwayFinishesAtOnce) {
  AnimatedTheme theme;
  theme.setTarget(dark);
  theme.setTarget(light);
  theme.animation().setCurrentTime(60);
  kit::ZmMotion::instance()->setAnimationsDisabled(true);
  EXPECT_FALSE(theme.animating());
  EXPECT_EQ(theme.ref(), light->ref());
}

}  // namespace
}  // namespace zt::app
