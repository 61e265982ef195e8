// The monitor page against the real core library and this machine's /proc and /sys, on a
// temporary home: the live metrics, the process list, the disks, the GPU and the extra
// readings arrive from the real sources, an export lands in the temporary Documents
// folder, and every tab is pictured with this machine's figures
// (build/artifacts/monitor/machine-*). Nothing is signalled or quit.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include "core/bridge/bridge_service.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/monitor/presenters/monitor_scope.h"
#include "features/monitor/services/battery_report_source.h"
#include "features/monitor/services/extra_reader.h"
#include "features/monitor/services/gpu_source.h"
#include "main/app_entry.h"
#include "monitor/monitor_fakes.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::app::monitor {
namespace {

bool pumpUntil(const std::function<bool()>& done, int limitMs = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < limitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return done();
}

QQuickItem* findItem(QQuickItem* item, const QString& name) {
  if (item->objectName() == name && item->isVisible()) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findItem(child, name)) return found;
  }
  return nullptr;
}

TEST(MonitorEndToEnd, TheRealCoreAndThisMachinesReadingsFillEveryTab) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  qputenv("HOME", QFile::encodeName(root));
  qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/.local/share")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/.config")));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     root + QStringLiteral("/.config"));
  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
      << "the core did not start";

  ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  kit::ZmMotion::instance()->setAnimationsDisabled(true);
  auto* feedback = new testing::RecordingFeedback;
  auto* host = new testing::FakeBackgroundAppsHost;  // the host's channel is not in this process
  MonitorServices services;
  services.core = std::make_unique<BridgeMonitorCore>();
  services.backgroundApps.reset(host);
  services.extraReader = std::make_unique<LinuxExtraReader>();
  services.gpuSource = std::make_unique<LinuxGpuSource>();
  services.batteryReport = std::make_unique<LinuxBatteryReportSource>();
  services.exporter = std::make_unique<MetricsExportService>(root + QStringLiteral("/Documents"));
  services.feedback.reset(feedback);
  services.ownPid = QCoreApplication::applicationPid();
  MonitorScope::setShared(std::make_unique<MonitorScope>(std::move(services)));
  MonitorScope& scope = MonitorScope::shared();

  const QString out = QStringLiteral(ZT_BINARY_DIR) + QStringLiteral("/artifacts/monitor");
  QDir().mkpath(out);
  zt::test::startCollectingWarnings();
  {
    QQuickView view;
    prepareEngine(*view.engine());
    view.setSource(QUrl(QString::fromLatin1(kRootQmlUrl)));
    view.resize(1280, 820);
    view.show();
    ShellScope::shared().router()->go(QStringLiteral("/monitor"));
    auto find = [&](const QString& name) { return findItem(view.contentItem(), name); };
    auto picture = [&](const QString& name) {
      for (bool dark : {true, false}) {
        ShellScope::shared().setDark(dark);
        pumpUntil([] { return false; }, 120);
        const QString file =
            QStringLiteral("%1/machine-%2-%3.png")
                .arg(out, name, dark ? QStringLiteral("dark") : QStringLiteral("light"));
        EXPECT_TRUE(view.grabWindow().save(file)) << file.toStdString();
      }
      ShellScope::shared().setDark(true);
    };
    auto showTab = [&](const QString& key) {
      QQuickItem* tab = find(QStringLiteral("section-tab-") + key);
      ASSERT_NE(tab, nullptr) << key.toStdString();
      QMetaObject::invokeMethod(tab, "clicked");
      pumpUntil([] { return false; }, 50);
    };

    ASSERT_TRUE(pumpUntil([&] {
      return scope.metricsStream() && scope.metricsStream()->state().current.has_value();
    }));
    const MetricsSnapshot sample = *scope.metricsStream()->state().current;
    EXPECT_GT(sample.memoryTotal, 0);
    EXPECT_GT(sample.memoryUsed, 0);
    EXPECT_FALSE(sample.perCoreUsage.isEmpty());
    // A second sample, so that the charts draw a line.
    scope.metricsStream()->poll();
    ASSERT_TRUE(pumpUntil([&] { return scope.metricsStream()->state().cpuHistory.size() >= 2; }));
    ASSERT_TRUE(pumpUntil([&] { return scope.extraReadings().state().latest.has_value(); }));
    EXPECT_TRUE(scope.extraReadings().state().latest->memory.has_value());  // /proc/meminfo
    ASSERT_TRUE(pumpUntil([&] { return !scope.gpuNotifier().state().isLoading; }));
    EXPECT_FALSE(scope.header().uptime.contains(QStringLiteral("--")));
    picture(QStringLiteral("overview"));

    // Exported while the overview holds the live metrics.
    scope.exportMetrics();
    ASSERT_TRUE(pumpUntil([&] { return !feedback->exported.isEmpty(); }));
    ASSERT_TRUE(
        feedback->exported[0].startsWith(root + QStringLiteral("/Documents/ZelmorTarvo/exports/")));
    QFile file(feedback->exported[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("# Zelmor Tarvo: System Metrics Export\n"));
    EXPECT_FALSE(text.contains("## CPU History (last 0 data points)"));

    showTab(QStringLiteral("monitor.tab.processes"));
    ASSERT_TRUE(pumpUntil(
        [&] { return scope.processList() && !scope.processList()->state().processes.isEmpty(); }));
    bool ownFound = false;
    for (const ProcessEntry& entry : scope.processList()->state().processes) {
      ownFound |= entry.pid == QCoreApplication::applicationPid();
    }
    EXPECT_TRUE(ownFound);
    pumpUntil([] { return false; }, 100);
    picture(QStringLiteral("processes"));

    showTab(QStringLiteral("monitor.tab.background"));
    ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("monitor.background.empty")); }));
    picture(QStringLiteral("background-apps"));

    ASSERT_TRUE(pumpUntil([&] { return !scope.diskHealthNotifier().state().isLoading; }));
    if (scope.batteryNotifier() && scope.batteryNotifier()->state().hasBattery) {
      showTab(QStringLiteral("monitor.tab.battery"));
      picture(QStringLiteral("battery"));
    }
    showTab(QStringLiteral("monitor.tab.disks"));
    ASSERT_NE(find(QStringLiteral("monitor.disks")), nullptr);
    picture(QStringLiteral("disk-health"));
  }
  zt::test::stopCollectingWarnings();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
  MonitorScope::setShared(nullptr);
}

}  // namespace
}  // namespace zt::app::monitor
