#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "window/launch_palette.h"
#include "window/launch_preferences.h"
#include "window/scene_renderer.h"
#include "window/window_decorations.h"
#include "window/window_geometry.h"

namespace zt::host {
namespace {

struct MapReader : PreferenceReader {
  QVariantHash values;
  QVariant value(const QString& key) override { return values.value(key); }
};

TEST(LaunchPalette, ThemeModes) {
  const auto dark = [] { return std::optional<bool>(true); };
  const auto light = [] { return std::optional<bool>(false); };
  const auto unknown = [] { return std::optional<bool>(); };
  EXPECT_EQ(resolveLaunchPalette(std::nullopt, light).background, QColor(30, 33, 38));
  EXPECT_EQ(resolveLaunchPalette(QString("light"), dark).background, QColor(247, 248, 250));
  EXPECT_EQ(resolveLaunchPalette(QString("system"), dark).background, QColor(30, 33, 38));
  EXPECT_EQ(resolveLaunchPalette(QString("system"), light).foreground, QColor(30, 31, 34));
  EXPECT_EQ(resolveLaunchPalette(QString("system"), unknown).secondary, QColor(92, 99, 112));
  EXPECT_EQ(resolveLaunchPalette(QString("SYSTEM"), light).background, QColor(30, 33, 38));
  EXPECT_EQ(darkLaunchPalette().foreground, QColor(223, 225, 229));
  EXPECT_EQ(darkLaunchPalette().secondary, QColor(154, 160, 169));
}

TEST(LaunchStatusText, LanguageTable) {
  struct Case {
    std::optional<QString> saved;
    QStringList system;
    QString text;
  } cases[] = {
      {QString("pt"), {"en-US"}, "A iniciar…"}, {QString("pt-BR"), {"de-DE"}, "Starting up…"},
      {std::nullopt, {"fr-CA"}, "Démarrage…"},  {QString(""), {"de-DE", "en"}, "Wird gestartet…"},
      {std::nullopt, {}, "Starting up…"},       {QString("es"), {}, "Iniciando…"},
      {QString("nl"), {}, "Wordt gestart…"},    {QString("DE"), {}, "Starting up…"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(launchStatusText(c.saved, c.system), c.text) << c.saved.value_or("-").toStdString();
}

TEST(LaunchPreferences, TypedAndTextValues) {
  MapReader reader;
  reader.values = {{"theme_mode", "light"},     {"app_locale", "de"}, {"window_width", "1400.5"},
                   {"window_height", 900},      {"window_x", "left"}, {"window_y", 20.0},
                   {"window_maximized", "true"}};
  const LaunchPreferences preferences = readLaunchPreferences(reader);
  EXPECT_EQ(preferences.themeMode, "light");
  EXPECT_EQ(preferences.appLocale, "de");
  EXPECT_EQ(preferences.windowWidth, 1400.5);
  EXPECT_EQ(preferences.windowHeight, 900.0);
  EXPECT_EQ(preferences.windowX, std::nullopt) << "a value that is no number counts as absent";
  EXPECT_EQ(preferences.windowY, 20.0);
  EXPECT_TRUE(preferences.windowMaximized);
  // Not finite, as text or as a stored double: absent, so the window still gets a frame.
  const double inf = std::numeric_limits<double>::infinity();
  for (const QVariant& value :
       {QVariant("nan"), QVariant("inf"), QVariant("-inf"), QVariant(std::nan("")), QVariant(inf),
        QVariant(static_cast<float>(-inf))}) {
    MapReader broken;
    broken.values = {{"window_width", value},
                     {"window_height", value},
                     {"window_x", value},
                     {"window_y", value}};
    const LaunchPreferences read = readLaunchPreferences(broken);
    EXPECT_FALSE(read.windowWidth || read.windowHeight || read.windowX || read.windowY)
        << value.toString().toStdString();
  }
  MapReader empty;
  const LaunchPreferences none = readLaunchPreferences(empty);
  EXPECT_FALSE(none.themeMode || none.windowWidth || none.windowMaximized);
}

ScreenArea screen(double x, double y, double w, double h, double panel = 0);

TEST(LaunchPreferences, ReadFromAppsPreferenceFileUnderItsPrefix) {
  // QSettings fixes its folders on first use: this is the executable's only QSettings user.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QDir().mkpath(config.filePath("zelmor_tarvo"));
  QFile file(config.filePath("zelmor_tarvo/preferences.conf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "[General]\nzt.theme_mode=system\nzt.window_width=1500\nzt.window_maximized=true\ntheme_mode="
      "light\nzt.window_x=nan\nzt.window_y=inf\n");
  file.close();
  SettingsPreferenceReader reader;
  const LaunchPreferences preferences = readLaunchPreferences(reader);
  EXPECT_EQ(preferences.themeMode, "system");
  EXPECT_EQ(preferences.windowWidth, 1500.0);
  EXPECT_TRUE(preferences.windowMaximized);
  EXPECT_FALSE(preferences.windowHeight.has_value());
  EXPECT_FALSE(preferences.windowX || preferences.windowY) << "nan and inf count as absent";
  const QRectF frame = computeLaunchGeometry(preferences, {screen(0, 0, 1920, 1080)}).frame;
  EXPECT_EQ(frame, QRectF(210, 150, 1500, 780)) << "centred, as with no saved position";
}

ScreenArea screen(double x, double y, double w, double h, double panel) {
  return {QRectF(x, y, w, h), QRectF(x, y + panel, w, h - panel)};
}

TEST(LaunchGeometry, SizeLimitsAndCentring) {
  LaunchPreferences none;
  EXPECT_EQ(computeLaunchGeometry(none, {screen(0, 0, 1920, 1080)}).frame,
            QRectF(320, 150, 1280, 780));
  LaunchPreferences big;
  big.windowWidth = 2000;
  big.windowHeight = 1000;
  EXPECT_EQ(computeLaunchGeometry(big, {screen(0, 0, 1440, 900)}).frame.size(), QSizeF(1368, 810));
  EXPECT_EQ(computeLaunchGeometry(big, {screen(0, 0, 800, 600)}).frame.size(), QSizeF(900, 600));
  EXPECT_EQ(computeLaunchGeometry(none, {}).frame.size(), QSizeF(1280, 780));
  LaunchPreferences onlyX;
  onlyX.windowX = 10;
  EXPECT_EQ(computeLaunchGeometry(onlyX, {screen(0, 0, 1920, 1080)}).frame.topLeft(),
            QPointF(320, 150));
}

TEST(LaunchGeometry, SavedPositionChoosesAndClampsItsScreen) {
  const QList<ScreenArea> screens = {screen(0, 0, 1920, 1080, 30), screen(1920, 0, 1280, 1024)};
  LaunchPreferences saved;
  saved.windowWidth = 1000;
  saved.windowHeight = 700;

  saved.windowX = 1700;  // overlaps the second screen more: 780 px against 220 px
  saved.windowY = 100;
  EXPECT_EQ(computeLaunchGeometry(saved, screens).frame, QRectF(1920, 100, 1000, 700));

  saved.windowX = 5000;  // on a display that is gone: nearest screen, clamped into it
  saved.windowY = 2000;
  EXPECT_EQ(computeLaunchGeometry(saved, screens).frame, QRectF(2200, 324, 1000, 700));

  saved.windowX = 100;  // above the primary's panel: moved below it
  saved.windowY = 0;
  EXPECT_EQ(computeLaunchGeometry(saved, screens).frame, QRectF(100, 30, 1000, 700));

  saved.windowHeight = 1200;  // taller than the visible area (limit 972): aligned to its top
  const QList<ScreenArea> small = {screen(0, 0, 1920, 1080, 400)};
  EXPECT_EQ(computeLaunchGeometry(saved, small).frame, QRectF(100, 400, 1000, 972));
  saved.windowMaximized = true;
  EXPECT_TRUE(computeLaunchGeometry(saved, small).maximized);
}

TEST(SceneRenderer, SoftwareWhereOpenGlWouldRunOnTheProcessor) {
  const struct {
    bool renderNode;
    bool softwareOpenGl;
    bool userChose;
    bool software;
  } cases[] = {
      {true, false, false, false},  // a graphics card: OpenGL
      {false, false, false, true},  // none (a virtual X server, a plain virtual machine)
      {true, true, false, true},    // Mesa told to draw in software
      {false, false, true, false},  // the user's QT_QUICK_BACKEND or QSG_RHI_BACKEND stands
      {true, true, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(prefersSoftwareRenderer({c.renderNode, c.softwareOpenGl, c.userChose}), c.software)
        << c.renderNode << c.softwareOpenGl << c.userChose;
  }
}

TEST(WindowFrameChoice, OwnFrameOnlyWhereTheManagerMovesAndResizesTheWindow) {
  const WindowManagerHints none;
  const WindowManagerHints stale{false, true};  // a check property a gone manager left behind
  const WindowManagerHints plain{true, false};  // a manager that ignores the request
  const WindowManagerHints full{true, true};
  const struct {
    const char* platform;
    WindowManagerHints hints;
    bool own;
  } cases[] = {
      {"xcb", full, true},        {"xcb", plain, false},    {"xcb", stale, false},
      {"xcb", none, false},       {"wayland", none, true},  {"wayland-egl", none, true},
      {"offscreen", full, false}, {"minimal", full, false}, {"eglfs", full, false},
  };
  for (const auto& c : cases) {
    int asked = 0;
    const bool own = drawsOwnFrame(QString::fromLatin1(c.platform), [&] {
      ++asked;
      return c.hints;
    });
    EXPECT_EQ(own, c.own) << c.platform << " " << c.hints.running << c.hints.movesAndResizes;
    EXPECT_EQ(asked, QByteArray(c.platform) == "xcb" ? 1 : 0) << c.platform;
  }
}

// Run by test_host_window_xvfb on an X server without a window manager: nothing would move
// or resize a window without decorations, so the window keeps what decorations there are.
TEST(WindowFrameChoice, OnABareXServerTheWindowKeepsItsDecorations) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    GTEST_SKIP() << "needs an X server (test_host_window_xvfb)";
  }
  const WindowManagerHints hints = readX11WindowManagerHints();
  EXPECT_FALSE(hints.running);
  EXPECT_FALSE(drawsOwnFrame(QGuiApplication::platformName(), readX11WindowManagerHints));
}

TEST(WindowFrameChoice, OffX11NoHintsAreRead) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) GTEST_SKIP();
  const WindowManagerHints hints = readX11WindowManagerHints();
  EXPECT_FALSE(hints.running);
  EXPECT_FALSE(hints.movesAndResizes);
}

}  // namespace
}  // namespace zt::host
