#pragma once

#include <QQuickView>
#include <QRect>
#include <functional>

#include "services/method_channel.h"
#include "window/launch_preferences.h"
#include "window/splash.h"

namespace zt::host {

// What the window starts once its splash is on screen: `start` runs App's slow start steps
// and answers App's root view, `prepareEngine` readies the engine to load it.
struct AppLaunch {
  std::function<QUrl()> start;
  std::function<void(QQmlEngine&)> prepareEngine;
};

// The one main window: styled from the saved preferences, covered by the launch splash
// until App is ready, then showing App's root.
class MainWindow : public QQuickView {
  Q_OBJECT
 public:
  MainWindow(const LaunchPreferences& preferences, zmkit::MethodMessenger& messenger);
  ~MainWindow() override;

  // The launch sequence: style and place the window, show it with the splash drawn,
  // open the splash channel and arm the failsafe; only then start App (its start steps,
  // the engine, its root view), so the splash is on screen while they run.
  void launch(const AppLaunch& app);

  Splash& splash() { return splash_; }
  const LaunchPalette& palette() const { return palette_; }

 private:
  void styleForLaunch();
  void waitForFirstFrame();

  LaunchPreferences preferences_;
  zmkit::MethodMessenger& messenger_;
  LaunchPalette palette_;
  Splash splash_;
};

}  // namespace zt::host
