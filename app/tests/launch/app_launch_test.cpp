// Starts the application as the executable does, offscreen in a home of its own: the start
// sequence, the host's window placed from the stored preferences, App's root and the
// window-ready gate. A fresh store opens onboarding, and what App writes the host reads.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>

#include "core/shell/shell_scope.h"
#include "core/startup/window_ready_gate.h"
#include "core/theme/theme_mode_notifier.h"
#include "main/app_entry.h"
#include "main/app_services.h"
#include "services/method_channel.h"
#include "support/warning_collector.h"
#include "window/launch_preferences.h"
#include "window/main_window.h"

namespace zt::app {
namespace {

bool pumpUntil(const std::function<bool()>& done, int ms = 8000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

QQuickItem* findItem(QQuickItem* item, const QString& name) {
  if (item == nullptr || item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findItem(child, name)) return found;
  }
  return nullptr;
}

TEST(ApplicationLaunch, AFreshHomeOpensOnboardingAndTheHostReadsWhatAppWrites) {
  zt::test::startCollectingWarnings();
  host::SettingsPreferenceReader reader;
  host::MainWindow window(host::readLaunchPreferences(reader), zmkit::MethodMessenger::shared());
  QUrl root;
  window.launch({[&root] { return root = startApplication(); }, prepareEngine});
  ASSERT_EQ(root, QUrl(QString::fromLatin1(kRootQmlUrl)));  // the core library is at hand
  ASSERT_TRUE(AppServices::isInstalled());
  armWindowReady(window);
  ASSERT_TRUE(pumpUntil([] { return WindowReadyGate::shared().isReady(); }));
  EXPECT_TRUE(pumpUntil([&] { return !window.splash().isShown(); })) << "the splash stays up";
  EXPECT_EQ(window.minimumSize(), QSize(900, 600));

  EXPECT_EQ(ShellScope::shared().router()->location(), QStringLiteral("/onboarding"));
  EXPECT_NE(findItem(window.rootObject(), QStringLiteral("page-onboarding")), nullptr);
  EXPECT_EQ(findItem(window.rootObject(), QStringLiteral("app-shell")), nullptr);

  AppServices::shared().themeMode().setThemeMode(QStringLiteral("light"));
  EXPECT_EQ(host::readLaunchPreferences(reader).themeMode, QStringLiteral("light"));
  EXPECT_FALSE(ShellScope::shared().dark());

  window.setGeometry(120, 80, 1180, 760);
  ASSERT_TRUE(pumpUntil([&] { return host::readLaunchPreferences(reader).windowWidth == 1180.0; }));
  const host::LaunchPreferences saved = host::readLaunchPreferences(reader);
  EXPECT_EQ(saved.windowHeight, 760.0);
  EXPECT_EQ(saved.windowX, 120.0);
  EXPECT_EQ(saved.windowY, 80.0);
  EXPECT_FALSE(saved.windowMaximized);

  zt::test::stopCollectingWarnings();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app
