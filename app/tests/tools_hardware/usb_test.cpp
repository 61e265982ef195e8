// The USB inspector: the system profiler's recorded reports (macOS), device trees under a
// fixture /sys/bus/usb and this machine's own, the search and the rows of the view.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/usb_device.h"
#include "features/tools/presenters/usb_tool_view.h"
#include "features/tools/state/usb_notifier.h"
#include "hardware_fakes.h"
#include "l10n/app_localizations.h"
#include "support/qt_app.h"
#include "support/view_driver.h"

namespace zt::app::tools {
namespace {

using testing::english;
using testing::exited;
using testing::fixture;
using zt::test::pumpUntil;

const QStringList kUsbCall = {QStringLiteral("system_profiler"), QStringLiteral("SPUSBDataType"),
                              QStringLiteral("-json")};
const QStringList kThunderboltCall = {QStringLiteral("system_profiler"),
                                      QStringLiteral("SPThunderboltDataType"),
                                      QStringLiteral("-json")};

TEST(UsbModel, SpeedsModesAndBusNumbers) {
  EXPECT_EQ(mapUsbSpeed(QStringLiteral("Up to 480 Mb/s")), QStringLiteral("USB 2.0"));
  EXPECT_EQ(mapUsbSpeed(QStringLiteral("Up to 10 Gb/s")), QStringLiteral("USB 3.1"));
  EXPECT_EQ(mapUsbSpeed(QStringLiteral("Very fast")), QStringLiteral("Very fast"));
  const QString link = QStringLiteral("Up to 40 Gb/s");
  EXPECT_EQ(mapThunderboltMode(QStringLiteral("thunderbolt3"), link),
            QStringLiteral("Thunderbolt 3 (Up to 40 Gb/s)"));
  EXPECT_EQ(mapThunderboltMode(std::nullopt, link), link);
  EXPECT_EQ(mapThunderboltMode(std::nullopt, std::nullopt), QStringLiteral("Thunderbolt/USB4"));
  EXPECT_EQ(thunderboltBusNumber(QStringLiteral("thunderbolt_bus_1")), QStringLiteral("1"));
  EXPECT_EQ(thunderboltBusNumber(QStringLiteral("thunderbolt_bus")), QString());
}

TEST(UsbModel, ReadsBothReports) {
  QList<UsbDevice> roots;
  parseMacReport(fixture("system_profiler_usb.json"), false, roots);
  parseMacReport(fixture("system_profiler_thunderbolt.json"), true, roots);
  ASSERT_EQ(roots.size(), 4);
  const UsbDevice& hub = roots.at(0).children.at(0);
  EXPECT_EQ(hub.speed, QStringLiteral("USB 3.0"));
  EXPECT_FALSE(hub.powerMa.has_value());  // an empty power text
  EXPECT_EQ(hub.children.at(0).powerMa, 500);
  EXPECT_EQ(hub.children.at(1).powerMa, 100);
  EXPECT_EQ(hub.children.at(0).speed, QStringLiteral("USB 1.1"));
  EXPECT_EQ(roots.at(1).speed, QStringLiteral("USB 2.0"));
  const UsbDevice& bus = roots.at(2);
  EXPECT_EQ(bus.busNumber, QStringLiteral("0"));
  EXPECT_EQ(bus.displayName(english()), QStringLiteral("Thunderbolt/USB4 Bus 0"));
  EXPECT_EQ(bus.children.at(0).speed, QStringLiteral("Thunderbolt 3 (Up to 40 Gb/s)"));
  EXPECT_EQ(bus.children.at(1).name, QStringLiteral("Dock Display"));
  EXPECT_EQ(bus.totalCount(), 3);
  EXPECT_EQ(roots.at(3).displayName(english()), QStringLiteral("Thunderbolt/USB4 Bus"));
  EXPECT_EQ(roots.at(0).totalCount(), 4);
}

TEST(UsbModel, AMemberOfTheWrongTypeStopsTheReportThere) {
  QList<UsbDevice> roots;
  const QString report = QStringLiteral(
      R"({"SPUSBDataType":[{"_name":"First"},{"_name":"Second","vendor_id":1452},{"_name":"Third"}]})");
  EXPECT_THROW(parseMacReport(report, false, roots), std::exception);
  ASSERT_EQ(roots.size(), 1);
  EXPECT_EQ(roots.at(0).name, QStringLiteral("First"));
}

TEST(UsbModel, SearchKeepsThePathToTheMatches) {
  QList<UsbDevice> roots;
  parseMacReport(fixture("system_profiler_usb.json"), false, roots);
  UsbState state;
  state.devices = roots;
  state.searchQuery = QStringLiteral("APPLE");
  const QList<UsbDevice> shown = state.filteredDevices();
  ASSERT_EQ(shown.size(), 1);
  const UsbDevice& hub = shown.at(0).children.at(0);
  ASSERT_EQ(hub.children.size(), 1);
  EXPECT_EQ(hub.children.at(0).name, QStringLiteral("Magic Keyboard"));
  const UsbToolView view = usbToolView(state, {}, english(), QStringLiteral("Copy"));
  EXPECT_EQ(view.count, QStringLiteral("3 devices"));
  state.searchQuery = QStringLiteral("\"nothing\" ");
  const UsbToolView none = usbToolView(state, {}, english(), {});
  EXPECT_EQ(none.body, QStringLiteral("empty"));
  EXPECT_EQ(none.emptyText, QStringLiteral("No devices matching \"\"nothing\" \""));
  EXPECT_EQ(none.count, QStringLiteral("0 devices"));
  const std::unique_ptr<AppLocalizations> french = lookupAppLocalizations(QStringLiteral("fr"));
  EXPECT_EQ(usbToolView(state, {}, *french, {}).count, QStringLiteral("0 appareil"));
}

// A /sys/bus/usb/devices tree: device folders with their attribute files.
class UsbTree {
 public:
  void add(const QString& name, const QMap<QString, QString>& files) {
    const QString folder = dir.filePath(name);
    QDir().mkpath(folder);
    for (auto it = files.begin(); it != files.end(); ++it) {
      QFile file(folder + QLatin1Char('/') + it.key());
      if (file.open(QIODevice::WriteOnly)) file.write(it.value().toUtf8() + '\n');
    }
  }
  QTemporaryDir dir;
};

TEST(UsbSysfs, BuildsTheTreeUnderTheRootHubs) {
  UsbTree tree;
  tree.add(QStringLiteral("usb1"),
           {{QStringLiteral("product"), QStringLiteral("xHCI Host Controller")},
            {QStringLiteral("idVendor"), QStringLiteral("1d6b")},
            {QStringLiteral("idProduct"), QStringLiteral("0002")},
            {QStringLiteral("speed"), QStringLiteral("480")}});
  tree.add(QStringLiteral("1-1"), {{QStringLiteral("product"), QStringLiteral("USB2.0 Hub")},
                                   {QStringLiteral("speed"), QStringLiteral("480")},
                                   {QStringLiteral("bMaxPower"), QStringLiteral("100mA")}});
  tree.add(QStringLiteral("1-1:1.0"), {{QStringLiteral("bInterfaceClass"), QStringLiteral("09")}});
  tree.add(QStringLiteral("1-1.10"), {{QStringLiteral("product"), QStringLiteral("Keyboard")}});
  tree.add(QStringLiteral("1-1.2"), {{QStringLiteral("product"), QStringLiteral("Mouse")},
                                     {QStringLiteral("manufacturer"), QStringLiteral("Logitech")},
                                     {QStringLiteral("serial"), QStringLiteral("ABC123")},
                                     {QStringLiteral("speed"), QStringLiteral("1.5")}});
  tree.add(QStringLiteral("usb2"), {{QStringLiteral("speed"), QStringLiteral("5000")}});
  tree.add(QStringLiteral("2-1"), {{QStringLiteral("speed"), QStringLiteral("10000")},
                                   {QStringLiteral("idVendor"), QStringLiteral("0781")}});
  const QList<UsbDevice> roots = readSysfsUsb(tree.dir.path()).value_or(QList<UsbDevice>{});
  ASSERT_EQ(roots.size(), 2);
  const UsbDevice& first = roots.at(0);
  EXPECT_EQ(first.name, QStringLiteral("xHCI Host Controller"));
  EXPECT_EQ(first.vendorId, QStringLiteral("0x1d6b"));
  EXPECT_EQ(first.speed, QStringLiteral("USB 2.0"));
  ASSERT_EQ(first.children.size(), 1);
  const UsbDevice& hub = first.children.at(0);
  EXPECT_EQ(hub.powerMa, 100);
  EXPECT_EQ(hub.locationId, QStringLiteral("1-1"));
  ASSERT_EQ(hub.children.size(), 2);
  EXPECT_EQ(hub.children.at(0).name, QStringLiteral("Mouse"));  // port 2 before port 10
  EXPECT_EQ(hub.children.at(0).speed, QStringLiteral("USB 1.0"));
  EXPECT_EQ(hub.children.at(1).displayName(english()), QStringLiteral("Keyboard"));
  EXPECT_EQ(roots.at(1).speed, QStringLiteral("USB 3.0"));
  EXPECT_EQ(roots.at(1).children.at(0).speed, QStringLiteral("USB 3.1"));
  EXPECT_EQ(roots.at(1).displayName(english()), QStringLiteral("Unknown Device"));
}

class UsbScan : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    runner = std::make_shared<testing::ScriptedRunner>();
  }
  const UsbState& scanned(UsbNotifier& notifier) {
    QFuture<void> scan = notifier.scan();
    EXPECT_TRUE(pumpUntil([&] { return scan.isFinished(); }));
    return notifier.state();
  }
  void answer(const QStringList& call, ProgramOutcome outcome) {
    runner->outcomes[call.join(QLatin1Char('|'))] = std::move(outcome);
  }
  std::shared_ptr<testing::ScriptedRunner> runner;
};

// An empty device folder has no devices; a system without the folder (a container, no USB)
// cannot list them at all, which is said as such and never as "no devices".
TEST_F(UsbScan, NoDevicesIsNotTheSameAsNoUsbListing) {
  QTemporaryDir empty;
  UsbNotifier present(runner, TarvoPlatform::linux, empty.path());
  const UsbState& none = scanned(present);
  EXPECT_FALSE(none.error.has_value());
  UsbToolView view = usbToolView(none, {}, english(), {});
  EXPECT_EQ(view.body, QStringLiteral("empty"));
  EXPECT_EQ(view.emptyText, QStringLiteral("No USB devices detected"));

  const QString missing = empty.filePath(QStringLiteral("bus/usb/devices"));
  UsbNotifier absent(runner, TarvoPlatform::linux, missing);
  const UsbState& unlisted = scanned(absent);
  EXPECT_EQ(unlisted.error, UsbError::noUsbBus);
  view = usbToolView(unlisted, {}, english(), {});
  EXPECT_EQ(view.body, QStringLiteral("error"));
  EXPECT_EQ(view.errorText, QStringLiteral("USB devices cannot be listed here: ") + missing +
                                QStringLiteral(" is not available"));
  EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(UsbScan, MacFailuresAndTheirPrecedence) {
  UsbNotifier notifier(runner, TarvoPlatform::macOS, {});
  EXPECT_EQ(scanned(notifier).errorText(english()),
            QStringLiteral("system_profiler is not available on this system."));

  answer(kUsbCall, exited(1, {}, QStringLiteral("denied")));
  answer(kThunderboltCall, exited(0, fixture("system_profiler_thunderbolt.json")));
  const UsbState& busOnly = scanned(notifier);
  EXPECT_FALSE(busOnly.error.has_value());
  EXPECT_EQ(busOnly.devices.size(), 2);

  answer(kThunderboltCall, exited(1, {}));
  EXPECT_EQ(scanned(notifier).errorText(english()),
            QStringLiteral("system_profiler failed: denied"));
  EXPECT_TRUE(notifier.state().devices.isEmpty());

  answer(kUsbCall, exited(0, QStringLiteral(R"({"SPUSBDataType":[{"vendor_id":1452}]})")));
  EXPECT_EQ(scanned(notifier).error, UsbError::usbList);

  answer(kUsbCall, exited(0, QStringLiteral("{}")));
  answer(kThunderboltCall, exited(0, QStringLiteral("not json")));
  EXPECT_EQ(scanned(notifier).error, UsbError::thunderboltList);

  answer(kThunderboltCall, exited(0, QStringLiteral("{}")));
  const UsbState& empty = scanned(notifier);
  EXPECT_FALSE(empty.error.has_value());
  EXPECT_EQ(usbToolView(empty, {}, english(), {}).emptyText,
            QStringLiteral("No USB devices detected"));
}

TEST_F(UsbScan, ARescanKeepsTheDevicesAndTheSearch) {
  answer(kUsbCall, exited(0, fixture("system_profiler_usb.json")));
  answer(kThunderboltCall, exited(0, QStringLiteral("{}")));
  UsbNotifier notifier(runner, TarvoPlatform::macOS, {});
  scanned(notifier);
  notifier.setSearchQuery(QStringLiteral("logi"));
  runner->hold = true;
  QFuture<void> rescan = notifier.scan();
  EXPECT_TRUE(notifier.state().isLoading);
  EXPECT_EQ(usbToolView(notifier.state(), {}, english(), {}).body, QStringLiteral("list"));
  runner->release();
  ASSERT_TRUE(pumpUntil([&] { return rescan.isFinished(); }));
  EXPECT_EQ(notifier.state().searchQuery, QStringLiteral("logi"));
  EXPECT_EQ(notifier.state().filteredDevices().at(0).totalCount(), 3);
}

TEST(UsbView, RowsFoldAndShowTheirDetails) {
  QList<UsbDevice> roots;
  parseMacReport(fixture("system_profiler_usb.json"), false, roots);
  UsbState state;
  state.devices = roots;
  UsbRowFlags flags;
  UsbToolView view = usbToolView(state, flags, english(), {});
  ASSERT_EQ(view.rows.size(), 5);
  EXPECT_EQ(view.rows.at(2).key, QStringLiteral("0/0/0"));
  EXPECT_EQ(view.rows.at(2).depth, 2);
  EXPECT_EQ(view.rows.at(2).power, QStringLiteral("500 mA"));
  EXPECT_FALSE(view.rows.at(4).hasDetails);  // the bare USB 2.0 bus
  flags.collapsed.insert(QStringLiteral("0/0"));
  flags.detailsOpen.insert(QStringLiteral("1"));
  flags.detailsOpen.insert(QStringLiteral("0"));
  view = usbToolView(state, flags, english(), {});
  EXPECT_EQ(view.rows.size(), 3);
  EXPECT_FALSE(view.rows.at(1).expanded);
  EXPECT_FALSE(view.rows.at(2).detailsOpen);  // nothing to show
  flags.collapsed.clear();
  flags.detailsOpen = {QStringLiteral("0/0/0")};
  view = usbToolView(state, flags, english(), {});
  const QList<UsbDetailView> details = view.rows.at(2).details;
  ASSERT_EQ(details.size(), 4);
  EXPECT_EQ(details.at(1).label, QStringLiteral("Vendor ID"));
  EXPECT_EQ(details.at(1).value, QStringLiteral("0x05ac  (Apple Inc.)"));
}

}  // namespace
}  // namespace zt::app::tools
