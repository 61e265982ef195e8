// The SMART viewer: the recorded reports of the system profiler, the I/O registry,
// smartctl and diskutil on macOS, lsblk and smartctl on Linux (never run for real: it needs
// administrator rights), the exit statuses of smartctl and the texts of the view.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/smart_drive.h"
#include "features/tools/presenters/smart_tool_view.h"
#include "features/tools/state/smart_notifier.h"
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

SmartDriveInfo sataDrive() {
  SmartDriveInfo drive;
  drive.interfaceName = QStringLiteral("SATA");
  drive.devicePath = QStringLiteral("/dev/sda");
  return drive;
}

TEST(SmartModel, Capacities) {
  EXPECT_EQ(parseCapacity(QStringLiteral("1,000,204,886,016 bytes")), 1000204886016);
  EXPECT_EQ(parseCapacity(QStringLiteral("2 TB")), 2000000000000);
  EXPECT_EQ(parseCapacity(QStringLiteral("512 mb")), 512000000);
  EXPECT_EQ(parseCapacity(QStringLiteral("500.28 GB")), 500280000000);
  EXPECT_EQ(parseCapacity(QStringLiteral("large")), 0);
  EXPECT_EQ(parseCapacity(QString()), 0);
}

TEST(SmartModel, ReportEntries) {
  const QJsonObject controller = QJsonDocument::fromJson(R"({"_name":"Samsung SSD 980"})").object();
  const SmartDriveInfo drive = parseNvmeDrive(controller);
  EXPECT_EQ(drive.devicePath, QStringLiteral("/dev/disk0"));
  EXPECT_EQ(drive.interfaceName, QStringLiteral("NVMe"));
  EXPECT_EQ(drive.health, SmartHealth::healthy);
  EXPECT_THROW(parseSataDrive(QJsonDocument::fromJson(R"({"_name":3})").object()), std::exception);
}

TEST(SmartModel, RegistryValuesGoToEveryNvmeDrive) {
  QList<SmartDriveInfo> drives = {sataDrive(), SmartDriveInfo{}};
  drives[1].interfaceName = QStringLiteral("NVMe");
  enrichWithIoreg(drives, fixture("ioreg_nvme.plist"));
  EXPECT_TRUE(drives.at(0).attributes.isEmpty());
  const SmartDriveInfo& nvme = drives.at(1);
  EXPECT_EQ(nvme.temperatureCelsius, 38);
  ASSERT_EQ(nvme.attributes.size(), 2);
  EXPECT_EQ(nvme.attributes.at(0).current, 25);
  EXPECT_EQ(nvme.attributes.at(0).rawValue, QStringLiteral("75%"));
  EXPECT_EQ(nvme.attributes.at(0).status, SmartAttributeStatus::warning);
  EXPECT_EQ(nvme.attributes.at(1).status, SmartAttributeStatus::critical);  // spare 5
  EXPECT_EQ(nvme.health, SmartHealth::warning);  // the spare leaves the health alone

  QList<SmartDriveInfo> worn = {drives.at(1)};
  worn[0].attributes.clear();
  worn[0].health = SmartHealth::healthy;
  enrichWithIoreg(worn, QStringLiteral("\"Percentage Used\" = 95"));
  EXPECT_EQ(worn.at(0).health, SmartHealth::critical);
  EXPECT_EQ(worn.at(0).attributes.at(0).status, SmartAttributeStatus::critical);
}

TEST(SmartModel, SmartctlReport) {
  const SmartDriveInfo drive = parseSmartctlOutput(sataDrive(), fixture("smartctl_sata.txt"));
  ASSERT_EQ(drive.attributes.size(), 6);
  const SmartAttribute& reallocated = drive.attributes.at(2);
  EXPECT_EQ(reallocated.id, 5);
  EXPECT_EQ(reallocated.name, QStringLiteral("Reallocated Sector Ct"));
  EXPECT_EQ(reallocated.current, 100);
  EXPECT_EQ(reallocated.threshold, 10);
  EXPECT_EQ(reallocated.rawValue, QStringLiteral("0"));
  EXPECT_EQ(reallocated.status, SmartAttributeStatus::ok);
  EXPECT_EQ(drive.attributes.at(4).status, SmartAttributeStatus::warning);  // 11 over 10
  EXPECT_EQ(drive.attributes.at(3).status, SmartAttributeStatus::ok);       // no threshold
  EXPECT_EQ(drive.temperatureCelsius, 35);
  EXPECT_EQ(drive.health, SmartHealth::warning);

  SmartDriveInfo measured = sataDrive();
  measured.temperatureCelsius = 30;
  const SmartDriveInfo ranged = parseSmartctlOutput(measured, fixture("smartctl_failing.txt"));
  EXPECT_EQ(ranged.temperatureCelsius, 30);  // a line that ends in (Min/Max ...) is skipped
  EXPECT_EQ(ranged.health, SmartHealth::healthy);
  const SmartDriveInfo failed = parseSmartctlOutput(
      sataDrive(), QStringLiteral("SMART overall-health self-assessment test result: FAILED!\n"));
  EXPECT_EQ(failed.health, SmartHealth::critical);
}

// The drive names itself in smartctl's information section, where lsblk may know nothing
// (a disk behind a USB bridge, a virtual machine's disk): ATA, NVMe and SCSI spell it apart.
TEST(SmartModel, SmartctlNamesTheDrive) {
  struct Case {
    const char* report;
    QString model, serial, firmware;
  } cases[] = {
      {"smartctl_sata.txt", "WDC WD10EZEX-08WN4A0", "WD-WCC6Y1234567", "01.01A01"},
      {"smartctl_nvme.txt", "Samsung SSD 970 EVO Plus 500GB", "S4EVNX0R654321", "2B2QEXM7"},
      {"smartctl_scsi.txt", "SEAGATE ST4000NM0023", "Z1Z0ABCD0000C4261234", "GS0F"},
  };
  for (const Case& c : cases) {
    const SmartDriveInfo drive = parseSmartctlOutput(sataDrive(), fixture(c.report));
    EXPECT_EQ(drive.model, c.model) << c.report;
    EXPECT_EQ(drive.serial, c.serial) << c.report;
    EXPECT_EQ(drive.firmware, c.firmware) << c.report;
  }
  SmartDriveInfo listed = sataDrive();
  listed.model = QStringLiteral("From lsblk");
  EXPECT_EQ(parseSmartctlOutput(listed, QStringLiteral("Device Model:   \n")).model,
            QStringLiteral("From lsblk"))
      << "a report that names nothing keeps what the listing said";
}

TEST(SmartModel, ADiskThatSaysItIsFailingIsCritical) {
  struct Case {
    int status;
    bool usable;
  };
  for (const Case c : {Case{0, true}, Case{4, true}, Case{8, true}, Case{8 | 64, true},
                       Case{2, false}, Case{64, false}, Case{4 | 64, false}, Case{1, false}}) {
    EXPECT_EQ(smartctlReportUsable(c.status), c.usable) << c.status;
  }
  // The overall verdict still reads PASSED; the status says otherwise.
  const SmartDriveInfo drive = parseSmartctlOutput(sataDrive(), fixture("smartctl_failing.txt"), 8);
  EXPECT_EQ(drive.health, SmartHealth::critical);
}

TEST(SmartModel, DiskutilHasTheLastWord) {
  SmartDriveInfo drive = sataDrive();
  drive.health = SmartHealth::warning;
  drive = enrichWithDiskutil(drive, fixture("diskutil_info.txt"));
  EXPECT_EQ(drive.health, SmartHealth::healthy);
  EXPECT_EQ(drive.model, QStringLiteral("WDC WD10EZEX"));
  EXPECT_EQ(drive.capacityBytes, 1000000000000);
  drive = enrichWithDiskutil(drive, QStringLiteral("   SMART Status:   Failing\n"));
  EXPECT_EQ(drive.health, SmartHealth::critical);
  drive = enrichWithDiskutil(drive, QStringLiteral("   SMART Status:   Not Supported\n"));
  EXPECT_EQ(drive.health, SmartHealth::critical);
}

TEST(SmartModel, LsblkListsTheWholeDisks) {
  const QList<SmartDriveInfo> drives = parseLsblkDrives(fixture("lsblk.json"));
  ASSERT_EQ(drives.size(), 3);
  EXPECT_EQ(drives.at(0).interfaceName, QStringLiteral("NVMe"));
  EXPECT_EQ(drives.at(0).devicePath, QStringLiteral("/dev/nvme0n1"));
  EXPECT_EQ(drives.at(1).interfaceName, QStringLiteral("SATA"));
  EXPECT_EQ(drives.at(1).capacityBytes, 1000204886016);
  EXPECT_EQ(drives.at(2).interfaceName, QString());
  EXPECT_THROW(parseLsblkDrives(QStringLiteral("lsblk: unknown column")), std::exception);
  // A size no 64-bit integer holds reads as unknown, not as a negative capacity.
  EXPECT_EQ(
      parseLsblkDrives(
          QStringLiteral(R"({"blockdevices": [{"name": "sda", "type": "disk", "size": -1e300}]})"))
          .at(0)
          .capacityBytes,
      0);
}

class SmartScan : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    runner = std::make_shared<testing::ScriptedRunner>();
  }
  const SmartState& scanned(SmartNotifier& notifier) {
    QFuture<void> scan = notifier.scan();
    EXPECT_TRUE(pumpUntil([&] { return scan.isFinished(); }));
    return notifier.state();
  }
  void answer(const QString& call, ProgramOutcome outcome) {
    runner->outcomes[call] = std::move(outcome);
  }
  std::shared_ptr<testing::ScriptedRunner> runner;
};

TEST_F(SmartScan, MacSourcesRefineEachOther) {
  answer(QStringLiteral("system_profiler|SPNVMeDataType|-json"),
         exited(0, fixture("system_profiler_nvme.json")));
  answer(QStringLiteral("system_profiler|SPSerialATADataType|-json"),
         exited(0, fixture("system_profiler_sata.json")));
  answer(QStringLiteral("ioreg"), exited(0, fixture("ioreg_nvme.plist")));
  answer(QStringLiteral("which|smartctl"),
         exited(0, QStringLiteral("/opt/homebrew/bin/smartctl\n")));
  answer(QStringLiteral("/opt/homebrew/bin/smartctl|-a|/dev/disk2"),
         exited(4, fixture("smartctl_sata.txt")));
  answer(QStringLiteral("/opt/homebrew/bin/smartctl|-a|/dev/disk0"),
         exited(64, QStringLiteral("x")));
  answer(QStringLiteral("diskutil|info|/dev/disk2"), exited(0, fixture("diskutil_info.txt")));
  SmartNotifier notifier(runner, TarvoPlatform::macOS);
  const SmartState& state = scanned(notifier);
  ASSERT_EQ(state.drives.size(), 3) << runner->calls.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(state.error.has_value());
  EXPECT_EQ(state.drives.at(0).model, QStringLiteral("APPLE SSD AP1024Q"));
  EXPECT_EQ(state.drives.at(0).capacityBytes, 1000000000000);
  EXPECT_EQ(state.drives.at(0).attributes.size(), 2);  // smartctl 64: the registry's stay
  EXPECT_EQ(state.drives.at(1).devicePath, QStringLiteral("/dev/disk4"));
  const SmartDriveInfo& sata = state.drives.at(2);
  EXPECT_EQ(sata.capacityBytes, 1000204886016);
  EXPECT_EQ(sata.attributes.size(), 6);
  EXPECT_EQ(sata.health, SmartHealth::healthy);  // diskutil's Verified over smartctl's warning
  EXPECT_TRUE(runner->calls.contains(QStringLiteral("ioreg|-rc|IONVMeController|-d|2|-a")));

  notifier.selectDrive(2);
  notifier.selectDrive(3);
  notifier.selectDrive(-1);
  EXPECT_EQ(notifier.state().selectedDriveIndex, 2);
  runner->outcomes.clear();
  const SmartState& again = scanned(notifier);
  EXPECT_EQ(again.error, SmartError::noDrivesMac);
  EXPECT_EQ(again.drives.size(), 3);  // the earlier drives stay
}

TEST_F(SmartScan, LinuxListsWithLsblkAndReadsSmartctlWhenInstalled) {
  SmartNotifier notifier(runner, TarvoPlatform::linux);
  EXPECT_EQ(scanned(notifier).error, SmartError::lsblkFailed);
  answer(QStringLiteral("lsblk"), exited(0, QStringLiteral("garbage")));
  EXPECT_EQ(scanned(notifier).errorText(english()), QStringLiteral("Failed to parse lsblk output"));
  answer(QStringLiteral("lsblk"), exited(0, QStringLiteral(R"({"blockdevices":[]})")));
  EXPECT_EQ(scanned(notifier).errorText(english()),
            QStringLiteral("No drives detected. Ensure lsblk is available."));

  answer(QStringLiteral("lsblk"), exited(0, fixture("lsblk.json")));
  const SmartState& plain = scanned(notifier);
  ASSERT_EQ(plain.drives.size(), 3);
  EXPECT_TRUE(plain.drives.at(1).attributes.isEmpty());
  for (const SmartDriveInfo& drive : plain.drives) {
    EXPECT_EQ(drive.health, SmartHealth::unknown) << "without smartctl nothing was read";
  }
  SmartToolView view = smartToolView(plain, TarvoPlatform::linux, english());
  EXPECT_EQ(view.healthText, QStringLiteral("Unknown"));
  EXPECT_EQ(view.note, QStringLiteral("Install smartmontools for detailed S.M.A.R.T. attributes: "
                                      "sudo apt install smartmontools"));

  answer(QStringLiteral("which|smartctl"), exited(0, QStringLiteral("/usr/sbin/smartctl")));
  answer(QStringLiteral("/usr/sbin/smartctl|-a|/dev/sda"), exited(8, fixture("smartctl_sata.txt")));
  answer(QStringLiteral("/usr/sbin/smartctl|-a|/dev/nvme0n1"), exited(2, {}));
  answer(QStringLiteral("/usr/sbin/smartctl|-a|/dev/vda"), exited(0, fixture("smartctl_nvme.txt")));
  const SmartState& read = scanned(notifier);
  EXPECT_EQ(read.drives.at(2).model, QStringLiteral("Samsung SSD 970 EVO Plus 500GB"))
      << "lsblk named nothing; smartctl does";
  EXPECT_EQ(read.drives.at(2).serial, QStringLiteral("S4EVNX0R654321"));
  EXPECT_EQ(read.drives.at(2).firmware, QStringLiteral("2B2QEXM7"));
  EXPECT_EQ(read.drives.at(1).health, SmartHealth::critical);
  EXPECT_EQ(read.drives.at(1).attributes.size(), 6);
  EXPECT_EQ(read.drives.at(0).health, SmartHealth::unknown)
      << "smartctl could not open the device: no reading";
  EXPECT_EQ(smartToolView(read, TarvoPlatform::linux, english()).healthText,
            QStringLiteral("Unknown"));
  notifier.selectDrive(1);
  view = smartToolView(notifier.state(), TarvoPlatform::linux, english());
  EXPECT_EQ(view.healthText, QStringLiteral("Critical"));
  EXPECT_EQ(view.note,
            QStringLiteral("This is the full S.M.A.R.T. report. For a quick summary, see "
                           "Monitor > Disk Health."));
  EXPECT_EQ(view.choices.size(), 3);
}

TEST_F(SmartScan, AScanThatEndsAfterTheNotifierIsGoneWritesNothing) {
  runner->hold = true;
  auto notifier = std::make_unique<SmartNotifier>(runner, TarvoPlatform::linux);
  QFuture<void> scan = notifier->scan();
  notifier.reset();
  runner->release();
  EXPECT_TRUE(pumpUntil([&] { return scan.isFinished(); }));
}

TEST(SmartView, NamesFiguresAndBodies) {
  const AppLocalizations& l10n = english();
  SmartDriveInfo drive;
  drive.interfaceName = QStringLiteral("NVMe");
  EXPECT_EQ(smartDriveName(drive, l10n), QStringLiteral("Unknown NVMe Drive"));
  const std::unique_ptr<AppLocalizations> german = lookupAppLocalizations(QStringLiteral("de"));
  EXPECT_EQ(smartDriveName(drive, *german), QStringLiteral("Unbekanntes NVMe-Laufwerk"));
  drive.interfaceName.clear();
  EXPECT_EQ(smartDriveName(drive, l10n), QStringLiteral("Unknown Drive"));

  const SmartColours colours{QColor(Qt::yellow), QColor(Qt::red)};
  drive.temperatureCelsius = 44.6;
  QList<SmartStatView> stats = smartStats(drive, l10n, colours);
  ASSERT_EQ(stats.size(), 6);
  EXPECT_EQ(stats.at(1).value, QStringLiteral("N/A"));
  EXPECT_EQ(stats.at(3).value, QStringLiteral("Unknown"));
  EXPECT_EQ(stats.at(4).value, QStringLiteral("N/A"));
  EXPECT_EQ(stats.at(5).value, QStringLiteral("45°C"));
  EXPECT_FALSE(stats.at(5).color.isValid());
  drive.temperatureCelsius = 45;
  EXPECT_EQ(smartStats(drive, l10n, colours).at(5).color, QColor(Qt::yellow));
  drive.temperatureCelsius = 60;
  EXPECT_EQ(smartStats(drive, l10n, colours).at(5).color, QColor(Qt::red));
  drive.temperatureCelsius.reset();
  EXPECT_EQ(smartStats(drive, l10n, colours).size(), 5);

  SmartState state;
  state.isLoading = true;
  EXPECT_EQ(smartToolView(state, TarvoPlatform::macOS, l10n).body, QStringLiteral("loading"));
  state.isLoading = false;
  state.error = SmartError::scanFailed;
  SmartToolView view = smartToolView(state, TarvoPlatform::macOS, l10n);
  EXPECT_EQ(view.body, QStringLiteral("error"));
  EXPECT_EQ(view.errorText, QStringLiteral("Failed to scan drives: "));
  state.drives = {drive};
  view = smartToolView(state, TarvoPlatform::macOS, l10n);
  EXPECT_EQ(view.body, QStringLiteral("drive"));  // an error while drives are held hides nothing
  EXPECT_TRUE(view.choices.isEmpty());
  EXPECT_EQ(view.note, QStringLiteral("Install smartmontools for detailed S.M.A.R.T. attributes: "
                                      "brew install smartmontools"));
  state.selectedDriveIndex = 3;
  EXPECT_EQ(smartToolView(state, TarvoPlatform::macOS, l10n).body, QStringLiteral("noDrive"));
}

}  // namespace
}  // namespace zt::app::tools
