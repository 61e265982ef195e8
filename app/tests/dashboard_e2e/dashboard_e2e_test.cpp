// The smart scan against the real core library on the test's temporary home, wired as the
// application wires it: the system record, the cleaner's junk scan over a planted cache,
// the Linux audit, the extension scan and the drive health of this machine. Pictures the
// dashboard before, during and after the scan at two sizes (build/artifacts/dashboard/
// machine-*), and checks what the run stored and recorded. Fails on any QML warning.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQuickItem>

#include "core/bridge/bridge_service.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/health_score.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/cleaner/state/junk_notifiers.h"
#include "features/dashboard/presenters/dashboard_scope.h"
#include "features/dashboard/state/dashboard_providers.h"
#include "support/bridge_test_support.h"
#include "support/page_view_test.h"
#include "support/warning_collector.h"

namespace zt::app::dashboard {
namespace {

// The audit's tools and the drive reading may take their time: up to two minutes.
bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 120'000) zt::test::pump(1);
  return done();
}

// A viewer's thumbnails, three days old, in the temporary home's cache folder.
void plantCache(const QString& home) {
  const QString top = home + QStringLiteral("/.cache");
  const QString folder = top + QStringLiteral("/zt-e2e-viewer/thumbs");
  QDir().mkpath(folder);
  const qint64 when = QDateTime::currentSecsSinceEpoch() - 3 * 86400;
  const timespec times[2] = {{when, 0}, {when, 0}};
  for (int i = 0; i < 4; ++i) {
    const QString path = folder + QStringLiteral("/thumb-%1.png").arg(i);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(256 * 1024, 'x'));
    file.close();
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
  }
  for (QString step = folder; step.startsWith(top + QLatin1Char('/'));
       step = QFileInfo(step).path()) {
    ::utimensat(AT_FDCWD, QFile::encodeName(step).constData(), times, 0);
  }
}

class DashboardE2e : public zt::test::PageViewTest {
 protected:
  static void SetUpTestSuite() {
    zt::test::PageViewTest::SetUpTestSuite();
    ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr);
    ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  }

  // The window at 1280 × 820 and at 900 × 600, each dark and light.
  void pictures(const QString& name) {
    picture(QStringLiteral("dashboard"), name);
    page.view->resize(900, 600);
    zt::test::pump();
    zt::test::pictureInBothThemes(*page.view, QStringLiteral("dashboard"),
                                  name + QStringLiteral("-900x600"));
    page.view->resize(1280, 820);
    zt::test::pump();
  }

  MemoryPreferenceStore store;
  PreferencesService preferences{store};
};

TEST_F(DashboardE2e, ASmartScanOfThisMachine) {
  ASSERT_TRUE(QDir::homePath().contains("test-home")) << QDir::homePath().toStdString();
  plantCache(QDir::homePath());
  ProviderScope& scope = sharedProviderScope();
  scope.overrideWithValue(sharedPreferencesProvider, static_cast<PreferenceStore&>(store));
  scope.overrideWithValue(preferencesServiceProvider, preferences);
  preferences.setScanDepth(0);  // quick: the user caches and the logs

  openRoot(QSize(1280, 820));
  ShellScope::shared().router()->go(QStringLiteral("/"));
  zt::test::pump();
  ASSERT_NE(find(QStringLiteral("page-dashboard")), nullptr);
  pictures(QStringLiteral("machine-before"));

  SmartScanNotifier& smartScan = scope.read(smartScanProvider);
  click(QStringLiteral("dashboard.run"));
  ASSERT_TRUE(smartScan.isScanning());
  ASSERT_TRUE(waitFor([&] { return smartScan.state().phase == ScanPhase::junkScan; }));
  ASSERT_NE(find(QStringLiteral("dashboard.sequence")), nullptr);
  pictures(QStringLiteral("machine-during"));
  ASSERT_TRUE(waitFor([&] { return !smartScan.isScanning(); }));
  ASSERT_EQ(smartScan.state().phase, ScanPhase::complete);
  zt::test::pump();
  pictures(QStringLiteral("machine-after"));

  const SmartScanResult& result = *smartScan.state().lastResult;
  EXPECT_FALSE(result.stopped);
  EXPECT_EQ(result.phases.size(), 4);
  EXPECT_GT(result.diskUsagePercent, 0.0);
  EXPECT_GE(result.junkSizeBytes, 1024 * 1024);  // the planted cache, selected by default
  EXPECT_GT(result.checksRun, 0);                // the Linux audit answered its checks
  EXPECT_TRUE(result.riskyExtensions);           // no browser here: an empty list
  EXPECT_TRUE(result.drives);
  // Stored byte for byte, and the shared records written.
  EXPECT_EQ(store.value(QStringLiteral("smart_scan_last_result")).toString().toUtf8(),
            resultToJson(result));
  EXPECT_EQ(scope.read(healthScoreProvider).state().score, result.healthScore);
  // The cleaner page shows what the smart scan found and knows its junk figure.
  cleaner::JunkNotifiers& junk = scope.read(cleaner::junkNotifiersProvider);
  EXPECT_TRUE(junk.results().hasResults());
  EXPECT_EQ(junk.smartScanJunk(), std::optional<qint64>(result.junkSizeBytes));
  // The run's entry, and after it the first scan's milestone.
  const QList<records::ActivityEntry> activity = scope.read(activityProvider).state();
  ASSERT_EQ(activity.size(), 2);
  EXPECT_EQ(activity[1].type, records::ActivityType::scan);
  EXPECT_EQ(activity[0].type, records::ActivityType::system);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
  page.close();
  DashboardScope::setShared(nullptr);
}

}  // namespace
}  // namespace zt::app::dashboard
