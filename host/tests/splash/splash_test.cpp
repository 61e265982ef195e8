#include "window/splash.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "channels/channel_names.h"
#include "support/host_test_support.h"
#include "window/frame_log.h"
#include "window/main_window.h"
#include "window/window_geometry.h"

namespace zt::host {
namespace {

QUrl writeRoot(const QTemporaryDir& dir) {
  QFile file(dir.filePath("Root.qml"));
  file.open(QIODevice::WriteOnly);
  file.write("import QtQuick\nRectangle { objectName: \"test-root\"; color: \"red\" }\n");
  file.close();
  return QUrl::fromLocalFile(file.fileName());
}

TEST(MainWindowLaunch, SplashCoversAppUntilRemovedThenFades) {
  QTemporaryDir dir;
  zmkit::MethodMessenger messenger;
  LaunchPreferences preferences;
  preferences.windowWidth = 1000;
  preferences.windowHeight = 700;
  MainWindow window(preferences, messenger);
  bool prepared = false;
  window.launch({[&] { return writeRoot(dir); }, [&](QQmlEngine&) { prepared = true; }});
  EXPECT_TRUE(prepared);
  ASSERT_NE(window.rootObject(), nullptr);
  EXPECT_EQ(window.rootObject()->objectName(), "test-root");
  QScreen* primary = QGuiApplication::primaryScreen();
  const QSizeF expected =
      computeLaunchGeometry(preferences, {{primary->geometry(), primary->availableGeometry()}})
          .frame.size();
  EXPECT_EQ(window.size(), expected.toSize()) << "the saved size within the screen's limits";
  EXPECT_EQ(window.color(), window.palette().background);
  ASSERT_TRUE(window.splash().isShown());
  QQuickItem* splash = window.splash().item();
  EXPECT_GT(splash->z(), window.rootObject()->z());
  EXPECT_EQ(splash->width(), window.width()) << "the splash follows the window's size";
  window.resize(1100, 760);
  test::waitUntil([&] { return splash->width() == 1100; }, 1000);
  EXPECT_EQ(splash->height(), 760);

  const zmkit::MethodReply other = test::callChannel(messenger, channel::kSplash, "somethingElse");
  EXPECT_EQ(other.kind, zmkit::MethodReply::Kind::Success);
  EXPECT_TRUE(window.splash().isShown());

  bool dismissed = false;
  QObject::connect(&window.splash(), &Splash::dismissed, [&] { dismissed = true; });
  const zmkit::MethodReply removed = test::callChannel(messenger, channel::kSplash, "remove");
  EXPECT_EQ(removed.kind, zmkit::MethodReply::Kind::Success);
  EXPECT_FALSE(removed.value.isValid());
  EXPECT_FALSE(window.splash().isShown());
  EXPECT_TRUE(test::waitUntil([&] { return dismissed; }, 3000));
  const zmkit::MethodReply again = test::callChannel(messenger, channel::kSplash, "remove");
  EXPECT_EQ(again.kind, zmkit::MethodReply::Kind::Success);
}

TEST(MainWindowLaunch, SplashIsOnScreenBeforeAppsStartStepsRun) {
  QTemporaryDir dir;
  zmkit::MethodMessenger messenger;
  MainWindow window(LaunchPreferences{}, messenger);
  std::atomic<int> frames = 0;
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; }, Qt::DirectConnection);
  bool shown = false;
  bool splashUp = false;
  int framesBeforeStart = 0;
  bool engineReadiedAfterStart = false;
  window.launch({[&] {
                   shown = window.isVisible();
                   splashUp = window.splash().isShown();
                   framesBeforeStart = frames;
                   return writeRoot(dir);
                 },
                 [&](QQmlEngine&) { engineReadiedAfterStart = shown; }});
  EXPECT_TRUE(shown);
  EXPECT_TRUE(splashUp);
  EXPECT_GE(framesBeforeStart, 1) << "the splash was drawn before the start steps ran";
  EXPECT_TRUE(engineReadiedAfterStart);
  ASSERT_NE(window.rootObject(), nullptr);
  EXPECT_EQ(window.rootObject()->objectName(), "test-root");
}

TEST(MainWindowLaunch, SplashChannelOutlivesTheWindowWithoutCrashing) {
  QTemporaryDir dir;
  zmkit::MethodMessenger messenger;
  {
    MainWindow window(LaunchPreferences{}, messenger);
    window.launch({[&] { return writeRoot(dir); }, {}});
  }
  EXPECT_EQ(test::callChannel(messenger, channel::kSplash, "remove").kind,
            zmkit::MethodReply::Kind::NoHandler);
}

TEST(FrameLog, WritesEachFrameWithWhatShowsAndTheNamedMarks) {
  QTemporaryDir dir;
  zmkit::MethodMessenger messenger;
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  ASSERT_NE(out, nullptr);
  {
    MainWindow window(LaunchPreferences{}, messenger);
    FrameLog log(window, window.splash(), out);
    window.launch({[&] {
                     log.mark(QStringLiteral("start"));
                     return writeRoot(dir);
                   },
                   {}});
    const int splashFrames = log.frames();
    EXPECT_GE(splashFrames, 1);
    window.splash().dismiss();
    ASSERT_TRUE(test::waitUntil([&] { return log.frames() > splashFrames; }, 3000));
    window.close();
  }
  std::fclose(out);
  const QStringList lines =
      QString::fromUtf8(buffer, qsizetype(size)).split('\n', Qt::SkipEmptyParts);
  std::free(buffer);
  ASSERT_GE(lines.size(), 3);
  const QRegularExpression shape(
      QStringLiteral(R"(^(frame \d+\.\d (splash|page)|mark \d+\.\d start)$)"));
  for (const QString& line : lines) EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();
  EXPECT_TRUE(lines.first().endsWith(" splash")) << "the first frame shows the splash";
  EXPECT_EQ(lines.filter(QStringLiteral(" start")).size(), 1);
  EXPECT_LT(lines.indexOf(QRegularExpression(".* splash")),
            lines.indexOf(QRegularExpression(".* start")));
  EXPECT_TRUE(lines.last().endsWith(" page")) << "frames after the dismissal show the page";
  double previous = 0;
  for (const QString& line : lines) {
    const double ms = line.section(' ', 1, 1).toDouble();
    EXPECT_GE(ms, previous) << "monotonic times";
    previous = ms;
  }
}

// Screenshots of the splash in both palettes, kept under <build>/artefacts.
class SplashScreenshot : public ::testing::TestWithParam<bool> {};

TEST_P(SplashScreenshot, RendersTheBrandedSplash) {
  const bool dark = GetParam();
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(1280, 780);
  const LaunchPalette palette = dark ? darkLaunchPalette() : lightLaunchPalette();
  view.setColor(palette.background);
  view.show();
  Splash splash;
  ASSERT_TRUE(splash.present(view, *view.engine(),
                             {palette, splashIconSource(), launchStatusText(QString("en"), {})}));
  test::waitUntil([] { return false; }, 400);
  const QImage image = view.grabWindow();
  ASSERT_FALSE(image.isNull());
  const QString folder = QStringLiteral(ZT_BINARY_DIR "/artefacts");
  QDir().mkpath(folder);
  const QString name =
      QStringLiteral("%1/splash_%2%3.png")
          .arg(folder, dark ? "dark" : "light", qEnvironmentVariable("ZT_SCREENSHOT_SUFFIX"));
  ASSERT_TRUE(image.save(name));
  std::cout << "screenshot: " << name.toStdString() << " ("
            << QGuiApplication::platformName().toStdString() << ")\n";

  EXPECT_EQ(image.pixelColor(5, image.height() / 2).rgb(), palette.background.rgb());
  // The title sits in the middle column below the icon; it must differ from the backdrop.
  int inked = 0;
  const double scale = image.width() / 1280.0;
  for (int y = int(380 * scale); y < int(460 * scale); ++y) {
    for (int x = int(540 * scale); x < int(740 * scale); ++x) {
      if (image.pixelColor(x, y).rgb() != palette.background.rgb()) ++inked;
    }
  }
  EXPECT_GT(inked, 200);
}

INSTANTIATE_TEST_SUITE_P(Palettes, SplashScreenshot, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace zt::host
