// Opens the monitor page inside the application's shell with a fake core, host channel and
// system readings, walks its five tabs, ends a process and exports, and takes pictures of
// every tab in dark and light at 1280 × 820 and 900 × 600 (build/artifacts/monitor); fails
// on any QML warning.
#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThread>

#include "core/shell/shell_scope.h"
#include "features/monitor/presenters/monitor_scope.h"
#include "l10n/localization_scope.h"
#include "monitor/monitor_fakes.h"
#include "monitor/monitor_machine.h"
#include "shared/utils/path_text.h"
#include "support/accessibility_tree.h"
#include "support/hostile_names.h"
#include "support/page_tabs.h"
#include "support/page_view_test.h"
#include "support/shell_view_test.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"

namespace zt::app::monitor {
namespace {

using namespace testing;

using zt::test::pump;
using zt::test::pumpUntil;

class MonitorPage : public zt::test::ShellViewTest {
 protected:
  static void TearDownTestSuite() {
    MonitorScope::setShared(nullptr);
    ShellViewTest::TearDownTestSuite();
  }

  void SetUp() override {
    ShellViewTest::SetUp();
    offerMachine(fakes);
    MonitorServices services = fakes.take(documents.path() + QStringLiteral("/Documents"));
    services.clock = [] { return QDateTime(QDate(2026, 12, 16), QTime(14, 30, 5)); };
    MonitorScope::setShared(std::make_unique<MonitorScope>(std::move(services)));
  }
  void open() { openShell(QStringLiteral("/monitor"), QSize(1280, 820)); }
  void TearDown() override {
    view.reset();
    pump();
    MonitorScope::setShared(nullptr);
    ShellViewTest::TearDown();
  }

  MonitorScope& scope() { return MonitorScope::shared(); }
  void showTab(const QString& key) {
    click(QStringLiteral("section-tab-") + key);
    pump();
  }
  // Every view at the page's usual size and at the smallest window.
  void picture(const QString& name) {
    view->resize(900, 600);
    zt::test::pictureInBothThemes(*view, QStringLiteral("monitor"),
                                  name + QStringLiteral("-900x600"));
    view->resize(1280, 820);
    pump(4);
    ShellViewTest::picture(QStringLiteral("monitor"), name + QStringLiteral("-1280x820"));
  }

  FakeServices fakes;
  QTemporaryDir documents;
};

TEST_F(MonitorPage, EveryTabWithItsFiguresAndPicturesInDarkAndLight) {
  open();
  ASSERT_NE(find(QStringLiteral("page-monitor")), nullptr) << zt::test::warningText();
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("monitor.cpu")) != nullptr; }));
  // Several samples so that the charts draw lines.
  QList<double> cores;
  for (int i = 0; i < 8; ++i) cores << 4.0 + i * 9.5;
  for (int i = 0; i < 6; ++i) {
    fakes.core->metrics =
        metricsRecord(10 + i * 7, 8126805504ull + i * 200000000ull, 16496541696ull, 4096 * (i + 1),
                      262144 * (6 - i), cores, QStringLiteral("wlp2s0"));
    scope().metricsStream()->poll();
  }
  ASSERT_TRUE(pumpUntil([&] { return scope().extraReadings().state().latest.has_value(); }));
  pump();
  EXPECT_NE(find(QStringLiteral("monitor.gpu.card")), nullptr);
  EXPECT_NE(find(QStringLiteral("monitor.gpu.load")), nullptr);
  EXPECT_NE(find(QStringLiteral("section-tab-monitor.tab.battery")), nullptr);
  picture(QStringLiteral("overview"));

  showTab(QStringLiteral("monitor.tab.processes"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("monitor.processes.row.812")) != nullptr; }));
  EXPECT_EQ(find(QStringLiteral("monitor.processes.end")), nullptr);
  scope().tapProcess(812);
  pump();
  ASSERT_NE(find(QStringLiteral("monitor.processes.end")), nullptr);
  picture(QStringLiteral("processes"));
  // Every heading is a column heading in the tree, named by its label, whether it sorts or
  // not; only one that sorts offers the press, and pressing it sorts as a click does.
  const QList<ProcessColumnView> columns = scope().processes().columns;
  ASSERT_EQ(columns.size(), 6);
  int sortable = 0;
  for (int i = 0; i < columns.size(); ++i) {
    const ProcessColumnView& column = columns.at(i);
    const std::string key = column.key.toStdString();
    QQuickItem* heading = find(QStringLiteral("monitor.processes.column.") + column.key);
    ASSERT_NE(heading, nullptr) << key;
    QAccessibleInterface* node = zt::test::accessibleNodeOf(*view, heading);
    ASSERT_NE(node, nullptr) << key << " is not in the tree";
    EXPECT_EQ(node->role(), QAccessible::ColumnHeader) << key;
    EXPECT_EQ(node->text(QAccessible::Name), column.label) << key;
    const QStringList actions =
        node->actionInterface() ? node->actionInterface()->actionNames() : QStringList();
    const bool offersPress = actions.contains(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(offersPress, column.field >= 0) << key;
    if (!offersPress) continue;
    ++sortable;
    const ProcessColumnView before = scope().processes().columns.at(i);
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    pump();
    const ProcessColumnView after = scope().processes().columns.at(i);
    EXPECT_TRUE(after.active) << key;
    EXPECT_FALSE(before.active == after.active && before.ascending == after.ascending)
        << key << ": the press changed nothing";
  }
  EXPECT_EQ(sortable, 4)
      << "name, identifier, processor and memory sort; threads and status do not";
  // At the smallest window the name column gives up room, so no heading is cut, even in
  // German ("Arbeitsspeicher").
  zt::app::LocalizationScope& localization = zt::app::LocalizationScope::shared();
  const QString language = localization.explicitLanguage();
  localization.setExplicitLanguage(QStringLiteral("de"));
  view->resize(900, 600);
  pump(4);
  for (const char* key : {"name", "pid", "cpu", "memory", "threads", "status"}) {
    QQuickItem* heading = find(QStringLiteral("monitor.processes.column.") + key);
    ASSERT_NE(heading, nullptr) << key;
    const QList<QQuickItem*> labels =
        heading->findChildren<QQuickItem*>(QStringLiteral("zm-label"));
    ASSERT_FALSE(labels.isEmpty()) << key;
    EXPECT_FALSE(labels.first()->property("truncated").toBool()) << key;
  }
  localization.setExplicitLanguage(language);
  view->resize(1280, 820);
  pump();

  showTab(QStringLiteral("monitor.tab.background"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("monitor.background.card.2210")) != nullptr; }));
  EXPECT_EQ(find(QStringLiteral("monitor.background.activate.2210")), nullptr) << "no window";
  EXPECT_NE(find(QStringLiteral("monitor.background.activate.2315")), nullptr);
  picture(QStringLiteral("background-apps"));

  showTab(QStringLiteral("monitor.tab.battery"));
  ASSERT_NE(find(QStringLiteral("monitor.battery.charge")), nullptr);
  EXPECT_NE(find(QStringLiteral("monitor.battery.now")), nullptr);
  picture(QStringLiteral("battery"));

  showTab(QStringLiteral("monitor.tab.disks"));
  ASSERT_NE(find(QStringLiteral("monitor.disks.card")), nullptr);
  EXPECT_NE(find(QStringLiteral("monitor.disks.written")), nullptr);
  QQuickItem* note = find(QStringLiteral("monitor.disks.note"));
  ASSERT_NE(note, nullptr) << "the unknown verdict says why";
  EXPECT_EQ(note->property("text").toString(),
            QStringLiteral("smartctl may not read this disk without administrator rights"));
  picture(QStringLiteral("disk-health"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The first listing has measured nothing: no 0.0 % anywhere, a dash until the figures come
// from the listing a second later.
// A process row for every hostile name (prctl lets a program call itself anything), at
// 900 × 600: one line in its 32-pixel row, escaped, and isolated in the end dialog's sentence.
TEST_F(MonitorPage, HostileProcessNamesReadOnOneLine) {
  const QList<ProcessInfoData> machine = fakes.core->processes;
  open();
  view->resize(900, 600);
  showTab(QStringLiteral("monitor.tab.processes"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("monitor.processes.row.812")) != nullptr; }));
  QList<zt::test::HostileName> names = zt::test::hostileNames();
  names.prepend({"the odd process", "odd\nna\xffme,x", QStringLiteral("odd\\nna\\xffme,x")});
  int n = 0;
  for (const zt::test::HostileName& name : names) {
    SCOPED_TRACE(name.what);
    // The core hands a name over as the bridge carries every name.
    fakes.core->processes = machine;
    fakes.core->processes.prepend(processRecord(9000 + n, pathText(name.bytes), 99.0, 1 << 20));
    scope().refreshProcesses();
    const QString key = QStringLiteral("monitor.processes.row.") + QString::number(9000 + n);
    ASSERT_TRUE(pumpUntil([&] { return find(key) != nullptr; }));
    pump();
    EXPECT_EQ(zt::test::checkShownName(find(key), name.shown), QString());
    if (n == 0 || QByteArray(name.what).startsWith("Hebrew")) {
      zt::test::pictureInBothThemes(*view, QStringLiteral("monitor"),
                                    QStringLiteral("processes-hostile-name-") + QString::number(n) +
                                        QStringLiteral("-900x600"));
    }
    ++n;
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(MonitorPage, TheFirstProcessListShowsNoFigureUntilItIsMeasured) {
  QList<ProcessInfoData> unmeasured;
  for (const ProcessInfoData& process : fakes.core->processes) {
    unmeasured << ProcessInfoData(process.pid(), process.name(), std::nullopt, process.memory(),
                                  process.status(), process.user(), process.threads());
  }
  fakes.core->firstProcesses = unmeasured;
  open();
  showTab(QStringLiteral("monitor.tab.processes"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("monitor.processes.row.812")) != nullptr; }));
  const auto cpuOf = [&](qint64 pid) {
    for (const ProcessRow& row : scope().processRows()->rows()) {
      if (row.key == pid) return row.cpu;
    }
    return QString();
  };
  EXPECT_EQ(cpuOf(812), QStringLiteral("–"));
  EXPECT_EQ(cpuOf(1), QStringLiteral("–"));
  picture(QStringLiteral("processes-first-listing"));
  ASSERT_TRUE(pumpUntil([&] { return fakes.core->processCalls >= 2; }));
  pump();
  EXPECT_EQ(cpuOf(812), QStringLiteral("14.2%"));
  EXPECT_EQ(cpuOf(1), QStringLiteral("0.0%"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Whichever tab is shown, one export holds the current figures with their history, the
// processes and the disks.
TEST_F(MonitorPage, AnExportFromEveryTabHoldsFiguresHistoryProcessesAndDisks) {
  open();
  ASSERT_TRUE(pumpUntil([&] {
    return scope().metricsStream() && scope().metricsStream()->state().current.has_value();
  }));
  for (const char* tab : {"overview", "processes", "background", "battery", "disks"}) {
    showTab(QStringLiteral("monitor.tab.") + QLatin1String(tab));
    const qsizetype before = fakes.feedback->exported.size();
    click(QStringLiteral("monitor.export"));
    ASSERT_TRUE(pumpUntil([&] { return fakes.feedback->exported.size() > before; })) << tab;
    QFile file(fakes.feedback->exported.last());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << tab;
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Interface\n2026-12-16 14:30:05,"))) << tab;
    EXPECT_FALSE(text.contains(QStringLiteral("(last 0 data points)"))) << tab;
    EXPECT_TRUE(text.contains(QStringLiteral("## Process List (6 processes)"))) << tab;
    EXPECT_TRUE(text.contains(QStringLiteral("\nfirefox,812,14.2,"))) << tab;
    EXPECT_TRUE(text.contains(QStringLiteral("## Disk Health (3 disks)"))) << tab;
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Where the host cannot tell, the tab says so and why: the window list, or this
// application's own login session.
class MonitorPageUnlisted
    : public MonitorPage,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MonitorPageUnlisted, TheTabSaysWhyAndOffersNoQuitAll) {
  const auto [code, message] = GetParam();
  fakes.host->unavailable = true;
  fakes.host->unavailableCode = QString::fromLatin1(code);
  open();
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("section-tab-monitor.tab.background")); }))
      << zt::test::warningText();
  showTab(QStringLiteral("monitor.tab.background"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("monitor.background.empty")); }));
  const QQuickItem* note = find(QStringLiteral("monitor.background.empty"));
  EXPECT_EQ(note->property("title").toString(),
            QStringLiteral("Background apps cannot be listed here"));
  EXPECT_TRUE(note->property("message").toString().startsWith(QString::fromUtf8(message)));
  EXPECT_EQ(find(QStringLiteral("monitor.background.quitAll")), nullptr);
  EXPECT_EQ(find(QStringLiteral("monitor.background.cards")), nullptr);
  picture(QStringLiteral("background-apps-") + QString::fromLatin1(code));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, MonitorPageUnlisted,
    ::testing::Values(std::pair{"notAvailable", "This desktop does not share its window list"},
                      std::pair{"sessionUnknown",
                                "The login session this app runs in could not be identified"}));

TEST_F(MonitorPage, TheToolLinksOpenTheWorkshopToolsInTheirDialog) {
  open();
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("section-tab-monitor.tab.battery")); }));
  showTab(QStringLiteral("monitor.tab.battery"));
  ASSERT_NE(find(QStringLiteral("monitor.battery.toolLinks")), nullptr) << zt::test::warningText();
  click(QStringLiteral("tools/link/batteryReport"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.dialog.title")) != nullptr; }));
  EXPECT_EQ(find(QStringLiteral("tools.dialog.title"))->property("text").toString(),
            QStringLiteral("Battery Report"));
  click(QStringLiteral("tools.dialog.close"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.dialog.title")) == nullptr; }));

  showTab(QStringLiteral("monitor.tab.disks"));
  ASSERT_NE(find(QStringLiteral("monitor.disks.toolLinks")), nullptr);
  // One bar of links: the empty state's, which does not show, is not made at all, so a
  // screen reader meets the links once.
  QQuickItem* disks = find(QStringLiteral("monitor.disks"));
  ASSERT_NE(disks, nullptr);
  EXPECT_EQ(zt::test::findItem(disks, QStringLiteral("monitor.disks.emptyToolLinks")), nullptr);
  QStringList shown;
  for (const char* key : {"smartHealth", "diskBenchmark", "usbInspector", "fileShredder"}) {
    if (find(QStringLiteral("tools/link/") + QLatin1String(key))) shown << QLatin1String(key);
  }
  EXPECT_EQ(shown, (QStringList{QStringLiteral("smartHealth"), QStringLiteral("diskBenchmark"),
                                QStringLiteral("usbInspector"), QStringLiteral("fileShredder")}));
  click(QStringLiteral("tools/link/smartHealth"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.dialog.title")) != nullptr; }));
  EXPECT_EQ(find(QStringLiteral("tools.dialog.title"))->property("text").toString(),
            QStringLiteral("SMART Health"));
  picture(QStringLiteral("disk-tool-dialog"));
  click(QStringLiteral("tools.dialog.close"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.dialog.title")) == nullptr; }));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(MonitorPage, TheEndDialogConfirmsAndTheListIsReadAgain) {
  open();
  showTab(QStringLiteral("monitor.tab.processes"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("monitor.processes.row.2451")) != nullptr; }));
  scope().tapProcess(2451);
  pump();
  QQuickItem* dialog = nullptr;
  QMetaObject::invokeMethod(find(QStringLiteral("monitor.processes.end")), "endRequested",
                            Q_ARG(bool, true));
  pump();
  dialog = find(QStringLiteral("monitor.confirm.body"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->property("text").toString().contains(
      QStringLiteral("\"\u2068code\u2069\" (PID 2451)")));
  picture(QStringLiteral("end-process-dialog"));
  const int reads = fakes.core->processCalls;
  click(QStringLiteral("monitor.confirm.ok"));
  ASSERT_TRUE(pumpUntil([&] { return !fakes.feedback->terminated.isEmpty(); }));
  EXPECT_EQ(fakes.core->kills, (QList<std::pair<quint32, bool>>{{2451, true}}));
  EXPECT_GT(fakes.core->processCalls, reads);
  EXPECT_FALSE(scope().processList()->state().selectedPid.has_value());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(MonitorPage, TheBatteryTabAppearsWithTheFirstBatteryAndTheSelectedPositionStays) {
  fakes.core->holdBattery = true;
  open();
  EXPECT_EQ(find(QStringLiteral("section-tab-monitor.tab.battery")), nullptr);
  showTab(QStringLiteral("monitor.tab.disks"));
  ASSERT_NE(find(QStringLiteral("monitor.disks")), nullptr);
  fakes.core->heldBattery.release(batteryRecord(55));
  ASSERT_TRUE(pumpUntil(
      [&] { return find(QStringLiteral("section-tab-monitor.tab.battery")) != nullptr; }));
  pump();
  EXPECT_NE(find(QStringLiteral("monitor.battery")), nullptr);
  EXPECT_EQ(find(QStringLiteral("monitor.disks")), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(MonitorPage, ExportWritesTheFileAndLeavingThePageStopsEveryTimer) {
  open();
  ASSERT_TRUE(pumpUntil([&] { return scope().metricsStream() != nullptr; }));
  ASSERT_TRUE(pumpUntil([&] { return scope().metricsStream()->state().current.has_value(); }));
  click(QStringLiteral("monitor.export"));
  ASSERT_TRUE(pumpUntil([&] { return !fakes.feedback->exported.isEmpty(); }));
  QFile file(fakes.feedback->exported[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("## CPU History (last 1 data points)"));
  EXPECT_TRUE(fakes.feedback->exported[0].endsWith(
      QStringLiteral("/Documents/ZelmorTarvo/exports/metrics_20261216_143005.csv")));

  ShellScope::shared().router()->go(QStringLiteral("/cleaner"));
  ASSERT_TRUE(pumpUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return find(QStringLiteral("page-monitor")) == nullptr && scope().metricsStream() == nullptr;
  }));
  EXPECT_EQ(scope().metricsStream(), nullptr);
  EXPECT_EQ(scope().processList(), nullptr);
  EXPECT_EQ(scope().batteryNotifier(), nullptr);
  const int reads = fakes.extra->reads;
  QThread::msleep(50);
  pump();
  EXPECT_EQ(fakes.extra->reads, reads);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(MonitorPage, EveryTabLabelOpensItsOwnView) {
  open();
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("section-tab-monitor.tab.battery")); }));
  zt::test::expectEveryTabShowsItsView(*view, zt::test::pageTabsOf(QStringLiteral("monitor")));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::monitor
