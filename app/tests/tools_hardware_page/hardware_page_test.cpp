// Opens the disk and hardware tools of the Tools page in their dialog inside the
// application's shell and walks each through its states: the disk benchmark on a temporary
// folder, the SMART viewer on recorded lsblk and smartctl output, the battery report and
// the USB inspector on fixture trees. Pictures every view in dark and light
// (build/artifacts/tools) and fails on any QML warning.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include "core/router/shell_settings.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"
#include "features/tools/presenters/tools_scope.h"
#include "support/hostile_names.h"
#include "support/warning_collector.h"
#include "tools/tools_fakes.h"
#include "tools/tools_view_test.h"
#include "tools_hardware/hardware_fakes.h"

namespace zt::app::tools {
namespace {

using testing::exited;
using testing::fixture;
using zt::test::pump;
using zt::test::pumpUntil;

// Writes a device folder of a sysfs tree: one file per attribute.
void writeFolder(const QString& folder, const QMap<QString, QString>& files) {
  QDir().mkpath(folder);
  for (auto it = files.begin(); it != files.end(); ++it) {
    QFile file(folder + QLatin1Char('/') + it.key());
    if (file.open(QIODevice::WriteOnly)) file.write(it.value().toUtf8() + '\n');
  }
}

class HardwareTools : public testing::ToolsViewTest {
 protected:
  void SetUp() override {
    ToolsViewTest::SetUp();
    desktop = std::make_shared<testing::RecordingDesktop>();
    runner = std::make_shared<testing::ScriptedRunner>();
    ToolsServices services;
    services.core = std::make_shared<testing::FakeToolsCore>();
    services.desktop = desktop;
    services.probe = [](const QString&) { return true; };
    services.platform = TarvoPlatform::linux;
    services.runner = runner;
    services.powerSupplyRoot = supplies.path();
    services.usbDevicesRoot = usb.path();
    openToolsPage(std::move(services));
  }

  bool shows(const char* name) {
    return pumpUntil([&] { return find(QLatin1String(name)) != nullptr; });
  }
  void pictureAtSmallSize(const QString& name) {
    page.view->resize(900, 600);
    pump();
    zt::test::pictureInBothThemes(*page.view, QStringLiteral("tools"),
                                  name + QStringLiteral("-900x600"));
    page.view->resize(1440, 900);
    pump();
  }

  std::shared_ptr<testing::RecordingDesktop> desktop;
  std::shared_ptr<testing::ScriptedRunner> runner;
  QTemporaryDir supplies;
  QTemporaryDir usb;
  QTemporaryDir scratch;
};

TEST_F(HardwareTools, TheDiskBenchmarkRunsCancelsAndShowsItsRates) {
  openTool(QStringLiteral("diskBenchmark"));
  ASSERT_TRUE(shows("tools.bench.idle")) << zt::test::warningText();
  EXPECT_EQ(textOf(QStringLiteral("tools.bench.folder")), qEnvironmentVariable("HOME"));
  picture(QStringLiteral("tools"), QStringLiteral("bench-idle"));

  find(QStringLiteral("tools.bench.folder"))
      ->setProperty("text", QStringLiteral("  ") + scratch.path() + QStringLiteral(" "));
  click(QStringLiteral("tools.bench.main"));
  DiskBenchNotifier& bench = ToolsScope::shared().diskBench()->notifier();
  ASSERT_TRUE(pumpUntil([&] { return bench.state().progress > 0; }));
  EXPECT_EQ(bench.state().volumePath, scratch.path());
  EXPECT_FALSE(find(QStringLiteral("tools.bench.folder"))->isEnabled());
  EXPECT_EQ(find(QStringLiteral("tools.bench.path.0")), nullptr);
  EXPECT_NE(find(QStringLiteral("tools.bench.inProgress")), nullptr);
  // The real measurement runs on: pictured as it is, before it ends.
  zt::test::pictureInBothThemes(*page.view, QStringLiteral("tools"),
                                QStringLiteral("bench-running"));
  click(QStringLiteral("tools.bench.main"));  // Cancel
  ASSERT_TRUE(shows("tools.bench.idle"));
  EXPECT_EQ(find(QStringLiteral("tools.bench.error")), nullptr);

  ToolsScope::shared().diskBench()->setTestSize(4);
  click(QStringLiteral("tools.bench.main"));
  ASSERT_TRUE(shows("tools.bench.results")) << zt::test::warningText();
  EXPECT_TRUE(
      textOf(QStringLiteral("tools.bench.summary")).startsWith(QStringLiteral("4 MB test")));
  EXPECT_TRUE(
      QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  picture(QStringLiteral("tools"), QStringLiteral("bench-results"));
  pictureAtSmallSize(QStringLiteral("bench-results"));

  const QString missing = scratch.filePath(QStringLiteral("missing"));
  find(QStringLiteral("tools.bench.folder"))->setProperty("text", missing);
  click(QStringLiteral("tools.bench.main"));
  ASSERT_TRUE(shows("tools.bench.error"));
  EXPECT_EQ(find(QStringLiteral("tools.bench.error"))->property("message").toString(),
            QStringLiteral("Directory does not exist: ") + missing);
  EXPECT_NE(find(QStringLiteral("tools.bench.idle")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("bench-error"));

  closeTool();
  openTool(QStringLiteral("diskBenchmark"));
  ASSERT_TRUE(shows("tools.bench.idle"));
  EXPECT_EQ(find(QStringLiteral("tools.bench.error")), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(HardwareTools, TheSmartViewerShowsEachDriveAndItsAttributes) {
  runner->outcomes[QStringLiteral("lsblk")] = exited(1, {}, QStringLiteral("lsblk: not found"));
  openTool(QStringLiteral("smartHealth"));
  ASSERT_TRUE(shows("tools.smart.error")) << zt::test::warningText();
  EXPECT_EQ(find(QStringLiteral("tools.smart.error"))->property("message").toString(),
            QStringLiteral("lsblk command failed: lsblk: not found"));
  picture(QStringLiteral("tools"), QStringLiteral("smart-error"));

  runner->outcomes[QStringLiteral("lsblk")] = exited(0, fixture("lsblk.json"));
  runner->outcomes[QStringLiteral("which|smartctl")] =
      exited(0, QStringLiteral("/usr/sbin/smartctl"));
  runner->outcomes[QStringLiteral("/usr/sbin/smartctl|-a|/dev/sda")] =
      exited(0, fixture("smartctl_sata.txt"));
  runner->outcomes[QStringLiteral("/usr/sbin/smartctl|-a|/dev/nvme0n1")] = exited(2, {});
  // lsblk names nothing of this disk; smartctl's report names it.
  runner->outcomes[QStringLiteral("/usr/sbin/smartctl|-a|/dev/vda")] =
      exited(0, fixture("smartctl_nvme.txt"));
  click(QStringLiteral("tools.smart.retry"));
  ASSERT_TRUE(shows("tools.smart.note")) << zt::test::warningText();
  EXPECT_NE(find(QStringLiteral("tools.smart.choice")), nullptr);
  EXPECT_EQ(find(QStringLiteral("tools.smart.attributes")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("smart-no-attributes"));

  ToolsScope::shared().smart()->selectDrive(1);
  ASSERT_TRUE(shows("tools.smart.attribute.194"));
  picture(QStringLiteral("tools"), QStringLiteral("smart-attributes"));
  pictureAtSmallSize(QStringLiteral("smart-attributes"));

  ToolsScope::shared().smart()->selectDrive(2);
  const auto statValue = [](const QString& label) {
    for (const SmartStatView& stat : ToolsScope::shared().smart()->stats(nullptr)) {
      if (stat.label == label) return stat.value;
    }
    return QString();
  };
  ASSERT_TRUE(pumpUntil([&] { return ToolsScope::shared().smart()->view().selected == 2; }));
  EXPECT_EQ(statValue(QStringLiteral("Model")), QStringLiteral("Samsung SSD 970 EVO Plus 500GB"));
  EXPECT_EQ(statValue(QStringLiteral("Serial")), QStringLiteral("S4EVNX0R654321"));
  EXPECT_EQ(statValue(QStringLiteral("Firmware")), QStringLiteral("2B2QEXM7"));
  picture(QStringLiteral("tools"), QStringLiteral("smart-named-by-smartctl"));
  pictureAtSmallSize(QStringLiteral("smart-named-by-smartctl"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(HardwareTools, TheBatteryReportShowsNoBatteryThenAReport) {
  openTool(QStringLiteral("batteryReport"));
  ASSERT_TRUE(shows("tools.battery.none")) << zt::test::warningText();
  EXPECT_EQ(find(QStringLiteral("tools.battery.none"))->property("message").toString(),
            QStringLiteral("No battery detected. This may be a desktop system."));
  picture(QStringLiteral("tools"), QStringLiteral("battery-none"));

  writeFolder(supplies.filePath(QStringLiteral("AC")),
              {{QStringLiteral("type"), QStringLiteral("Mains")},
               {QStringLiteral("online"), QStringLiteral("1")}});
  writeFolder(supplies.filePath(QStringLiteral("BAT0")),
              {{QStringLiteral("type"), QStringLiteral("Battery")},
               {QStringLiteral("status"), QStringLiteral("Charging")},
               {QStringLiteral("manufacturer"), QStringLiteral("SMP")},
               {QStringLiteral("model_name"), QStringLiteral("5B10W13930")},
               {QStringLiteral("serial_number"), QStringLiteral("2041")},
               {QStringLiteral("cycle_count"), QStringLiteral("318")},
               {QStringLiteral("charge_full_design"), QStringLiteral("5000000")},
               {QStringLiteral("charge_full"), QStringLiteral("3600000")},
               {QStringLiteral("charge_now"), QStringLiteral("2700000")},
               {QStringLiteral("current_now"), QStringLiteral("1350000")},
               {QStringLiteral("voltage_now"), QStringLiteral("12480000")},
               {QStringLiteral("temp"), QStringLiteral("423")},
               {QStringLiteral("manufacture_year"), QStringLiteral("2023")},
               {QStringLiteral("manufacture_month"), QStringLiteral("11")}});
  click(QStringLiteral("tools.battery.refresh"));
  ASSERT_TRUE(shows("tools.battery.report")) << zt::test::warningText();
  EXPECT_EQ(textOf(QStringLiteral("tools.battery.chargePercent")), QStringLiteral("75%"));
  EXPECT_NE(find(QStringLiteral("tools.battery.detail.toFull")), nullptr);
  EXPECT_EQ(find(QStringLiteral("tools.battery.detail.toEmpty")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("battery-report"));
  pictureAtSmallSize(QStringLiteral("battery-report"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A USB row for every hostile product name a device reports, at 900 × 600: its bytes as
// they are ("\xff" where they are not UTF-8, never "��SanDisk"), on one line, escaped.
TEST_F(HardwareTools, HostileUsbProductNamesReadAsTheirBytes) {
  openTool(QStringLiteral("usbInspector"));
  ASSERT_TRUE(shows("tools.usb.empty")) << zt::test::warningText();
  page.view->resize(900, 600);
  pump();
  QList<zt::test::HostileName> names = zt::test::hostileNames();
  names.prepend(
      {"the odd stick", "\xff\xfeSanDisk Cruzer", QStringLiteral("\\xff\\xfeSanDisk Cruzer")});
  int n = 0;
  for (const zt::test::HostileName& name : names) {
    if (name.bytes.trimmed() != name.bytes) continue;  // sysfs values are read trimmed
    SCOPED_TRACE(name.what);
    const QString folder = usb.filePath(QStringLiteral("1-1"));
    writeFolder(folder, {{QStringLiteral("idVendor"), QStringLiteral("0781")},
                         {QStringLiteral("speed"), QStringLiteral("480")}});
    QFile product(folder + QStringLiteral("/product"));
    ASSERT_TRUE(product.open(QIODevice::WriteOnly | QIODevice::Truncate));
    product.write(name.bytes + '\n');
    product.close();
    click(QStringLiteral("tools.usb.refresh"));
    ASSERT_TRUE(pumpUntil([&] {
      return zt::test::textsShowing(page.view->contentItem(), name.shown) > 0;
    })) << zt::test::warningText();
    EXPECT_EQ(zt::test::checkShownName(page.view->contentItem(), name.shown), QString());
    if (n++ == 0) {
      zt::test::pictureInBothThemes(*page.view, QStringLiteral("tools"),
                                    QStringLiteral("usb-hostile-name-900x600"));
    }
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(HardwareTools, TheUsbInspectorFoldsSearchesAndCopies) {
  openTool(QStringLiteral("usbInspector"));
  ASSERT_TRUE(shows("tools.usb.empty")) << zt::test::warningText();
  picture(QStringLiteral("tools"), QStringLiteral("usb-empty"));

  writeFolder(usb.filePath(QStringLiteral("usb1")),
              {{QStringLiteral("product"), QStringLiteral("xHCI Host Controller")},
               {QStringLiteral("manufacturer"), QStringLiteral("Linux 6.1.0 xhci-hcd")},
               {QStringLiteral("idVendor"), QStringLiteral("1d6b")},
               {QStringLiteral("idProduct"), QStringLiteral("0002")},
               {QStringLiteral("speed"), QStringLiteral("480")}});
  writeFolder(usb.filePath(QStringLiteral("1-1")),
              {{QStringLiteral("product"), QStringLiteral("USB2.0 Hub")},
               {QStringLiteral("idVendor"), QStringLiteral("05e3")},
               {QStringLiteral("idProduct"), QStringLiteral("0610")},
               {QStringLiteral("speed"), QStringLiteral("480")},
               {QStringLiteral("bMaxPower"), QStringLiteral("100mA")}});
  writeFolder(usb.filePath(QStringLiteral("1-1.2")),
              {{QStringLiteral("product"), QStringLiteral("USB Receiver")},
               {QStringLiteral("manufacturer"), QStringLiteral("Logitech")},
               {QStringLiteral("idVendor"), QStringLiteral("046d")},
               {QStringLiteral("idProduct"), QStringLiteral("c52b")},
               {QStringLiteral("speed"), QStringLiteral("12")},
               {QStringLiteral("bMaxPower"), QStringLiteral("98mA")}});
  writeFolder(usb.filePath(QStringLiteral("usb2")),
              {{QStringLiteral("product"), QStringLiteral("xHCI Host Controller")},
               {QStringLiteral("speed"), QStringLiteral("10000")}});
  click(QStringLiteral("tools.usb.refresh"));
  ASSERT_TRUE(shows("tools.usb.row.0/0/0")) << zt::test::warningText();
  EXPECT_EQ(find(QStringLiteral("tools.usb.count"))->property("label").toString(),
            QStringLiteral("4 devices"));
  click(QStringLiteral("tools.usb.row.0/0/0"));
  ASSERT_TRUE(shows("tools.usb.detail.0/0/0.0"));
  picture(QStringLiteral("tools"), QStringLiteral("usb-details"));
  pictureAtSmallSize(QStringLiteral("usb-details"));
  click(QStringLiteral("tools.usb.detail.0/0/0.0.copy"));
  EXPECT_EQ(desktop->copied.last(), QStringLiteral("0x046d"));
  EXPECT_EQ(desktop->successes.last(), QStringLiteral("Copied Vendor ID"));

  click(QStringLiteral("tools.usb.row.0"));  // folds the controller
  EXPECT_EQ(find(QStringLiteral("tools.usb.row.0/0")), nullptr);
  find(QStringLiteral("tools.usb.search"))->setProperty("text", QStringLiteral("thunder"));
  ASSERT_TRUE(shows("tools.usb.empty"));
  EXPECT_EQ(find(QStringLiteral("tools.usb.empty"))->property("title").toString(),
            QStringLiteral("No devices matching \"thunder\""));
  picture(QStringLiteral("tools"), QStringLiteral("usb-no-match"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A system without the USB device folder (a container, a machine without USB) cannot list
// USB devices: the inspector says so instead of "No USB devices detected".
TEST_F(HardwareTools, WithoutTheUsbDeviceListTheInspectorSaysItCannotList) {
  const QString root = usb.path();
  ASSERT_TRUE(usb.remove());
  openTool(QStringLiteral("usbInspector"));
  ASSERT_TRUE(shows("tools.usb.error")) << zt::test::warningText();
  EXPECT_EQ(find(QStringLiteral("tools.usb.empty")), nullptr);
  EXPECT_EQ(find(QStringLiteral("tools.usb.error"))->property("message").toString(),
            QStringLiteral("USB devices cannot be listed here: ") + root +
                QStringLiteral(" is not available"));
  picture(QStringLiteral("tools"), QStringLiteral("usb-no-usb-bus"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::tools
