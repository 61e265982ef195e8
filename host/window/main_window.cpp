#include "window/main_window.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QScreen>
#include <QTimer>

#include "channels/channel_names.h"
#include "widgets/window_frame.h"
#include "window/window_decorations.h"
#include "window/window_geometry.h"

namespace zt::host {

namespace {

QList<ScreenArea> desktopScreens() {
  QList<ScreenArea> areas;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) areas.append({primary->geometry(), primary->availableGeometry()});
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) areas.append({screen->geometry(), screen->availableGeometry()});
  }
  return areas;
}

// Resolved once per process: later changes of the theme do not repaint the launch.
const LaunchPalette& launchPalette(const LaunchPreferences& preferences) {
  static const LaunchPalette palette =
      resolveLaunchPalette(preferences.themeMode, desktopPrefersDark);
  return palette;
}

}  // namespace

MainWindow::MainWindow(const LaunchPreferences& preferences, zmkit::MethodMessenger& messenger)
    : preferences_(preferences), messenger_(messenger), palette_(launchPalette(preferences)) {}

MainWindow::~MainWindow() { messenger_.setHandler(channel::kSplash, {}); }

void MainWindow::styleForLaunch() {
  setTitle(QStringLiteral("Zelmor Tarvo"));
  setColor(palette_.background);
  setResizeMode(QQuickView::SizeRootObjectToView);
  setMinimumSize(
      QSize(static_cast<int>(kMinimumWindowWidth), static_cast<int>(kMinimumWindowHeight)));
  // Decided before the window is first shown, so the manager never decorates it for a moment.
  kit::WindowFrame::instance()->frame(
      *this, drawsOwnFrame(QGuiApplication::platformName(), readX11WindowManagerHints));
  const LaunchGeometry geometry = computeLaunchGeometry(preferences_, desktopScreens());
  setGeometry(geometry.frame.toRect());
}

void MainWindow::waitForFirstFrame() {
  QEventLoop loop;
  QTimer::singleShot(1000, &loop, &QEventLoop::quit);
  connect(this, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  update();
  loop.exec();
}

void MainWindow::launch(const AppLaunch& app) {
  styleForLaunch();
  const QRect launchFrame = geometry();
  const bool maximized = computeLaunchGeometry(preferences_, desktopScreens()).maximized;
  maximized ? showMaximized() : show();

  splash_.present(*this, *engine(),
                  {palette_, splashIconSource(),
                   launchStatusText(preferences_.appLocale, QLocale::system().uiLanguages())});
  QPointer<MainWindow> self(this);
  messenger_.setHandler(channel::kSplash,
                        [self](const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
                          if (self) {
                            self->splash_.route(call, result);
                          } else {
                            result.success();
                          }
                        });
  QTimer::singleShot(kSplashFailsafeMilliseconds, &splash_, &Splash::dismiss);
  waitForFirstFrame();

  const QUrl rootUrl = app.start ? app.start() : QUrl();
  if (app.prepareEngine) app.prepareEngine(*engine());
  setSource(rootUrl);
  if (!maximized) setGeometry(launchFrame);
}

}  // namespace zt::host
