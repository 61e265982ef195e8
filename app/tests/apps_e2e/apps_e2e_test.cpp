// The applications page's calls against the real core library on a temporary home: the
// scans answer, and an uninstall of an application folder in the home moves it and its
// ticked cache to the temporary home's Trash and is reported as removed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "apps_state/fakes.h"
#include "core/bridge/bridge_service.h"
#include "features/apps/services/apps_core.h"
#include "features/apps/state/installed_apps_notifier.h"
#include "features/apps/state/uninstall_notifier.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app::apps {
namespace {

using zt::app::testing::failureOf;
using zt::app::testing::settle;

void write(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(4096, 'x'));
}

TEST(AppsEndToEnd, ScansAnswerAndAnUninstallGoesToTheTrash) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  qputenv("HOME", QFile::encodeName(root));
  qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/.local/share"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/.config"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + "/.config");
  ASSERT_EQ(failureOf(BridgeService::initialize()), nullptr) << "the core did not start";

  auto core = std::make_shared<BridgeAppsCore>();
  InstalledAppsNotifier installed(core);
  QFuture<void> scan = installed.loadApps();
  ASSERT_TRUE(settle(scan));
  EXPECT_EQ(installed.state().errorMessage, std::nullopt);

  QFuture<QList<StartupItemData>> startup = core->getStartupItems();
  ASSERT_TRUE(settle(startup));
  EXPECT_EQ(failureOf(startup), nullptr);

  const QString app = root + "/Applications/Tool.app";
  write(app + "/Contents/MacOS/tool");
  const QString leftover = root + "/Library/Caches/com.example.tool";
  write(leftover + "/blob");

  auto feedback = std::make_shared<testing::FakeAppsFeedback>();
  UninstallNotifier uninstall(core, installed, feedback, {});
  const InstalledAppData tool("Tool", "com.example.tool", app, "1.0", 4096, std::nullopt, 2, {});
  QFuture<void> started = uninstall.startUninstall(tool);
  ASSERT_TRUE(settle(started));
  ASSERT_EQ(uninstall.state().status, UninstallStatus::confirming);
  if (!uninstall.state().selectedPaths.contains(leftover)) uninstall.togglePath(leftover);
  QFuture<void> done = uninstall.confirmUninstall();
  ASSERT_TRUE(settle(done));
  ASSERT_EQ(uninstall.state().status, UninstallStatus::complete)
      << uninstall.state().errorMessage.value_or(QString()).toStdString();
  EXPECT_TRUE(uninstall.state().appRemoved())
      << uninstall.state().result->failures().join('\n').toStdString();
  EXPECT_FALSE(QFileInfo::exists(app));
  EXPECT_FALSE(QFileInfo::exists(leftover));
  EXPECT_TRUE(QFileInfo::exists(root + "/.local/share/Trash/files/Tool.app"));
  EXPECT_EQ(feedback->events.size(), 1);
  EXPECT_TRUE(feedback->events.first().startsWith("activity Tool "));
}

}  // namespace
}  // namespace zt::app::apps
