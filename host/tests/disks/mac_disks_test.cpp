#include "macos/mac_disks.h"

#include <gtest/gtest.h>

#include "macos/plist_xml.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;

class MacDisks : public ::testing::Test {
 protected:
  void SetUp() override {
    runner.answer("/usr/sbin/diskutil", {"list", "-plist"},
                  FakeCommandRunner::exited(0, test::readFixture("diskutil/list.plist")));
    for (const char* node :
         {"disk0", "disk0s1", "disk3", "disk3s1", "disk3s5", "disk4", "disk4s1"}) {
      runner.answer("/usr/sbin/diskutil", {"info", "-plist", QStringLiteral("/dev/") + node},
                    FakeCommandRunner::exited(
                        0, test::readFixture(QStringLiteral("diskutil/info_%1.plist").arg(node))));
    }
  }
  QVariantList disks() {
    macos::MacDiskSource source(runner,
                                [](const QString& mountPoint) -> std::optional<VolumeUsage> {
                                  if (mountPoint == "/") return std::nullopt;
                                  return VolumeUsage{1000, 250, 750};
                                });
    return source.listDisks();
  }
  FakeCommandRunner runner;
};

QVariantMap volume(const QVariantList& disks, int disk, int index) {
  return disks[disk].toMap().value("volumes").toList()[index].toMap();
}

TEST(PlistXml, ValuesAndMalformedInput) {
  const auto value = macos::parsePlistXml(
      "<plist version=\"1.0\"><dict><key>a</key><integer>-5</integer><key>b</key><real>1.5</real>"
      "<key>c</key><array><true/><false/><string>x&amp;y</string></array><key>d</key><data>aGk=</"
      "data></dict></plist>");
  ASSERT_TRUE(value);
  const QVariantMap map = value->toMap();
  EXPECT_EQ(map.value("a").toLongLong(), -5);
  EXPECT_EQ(map.value("a").metaType().id(), QMetaType::LongLong);
  EXPECT_EQ(map.value("b").toDouble(), 1.5);
  EXPECT_EQ(map.value("c").toList(), (QVariantList{true, false, "x&y"}));
  EXPECT_EQ(map.value("d").toByteArray(), "hi");
  EXPECT_FALSE(macos::parsePlistXml("not a plist"));
  EXPECT_FALSE(macos::parsePlistXml("<plist><dict><key>a</key></dict></plist>"));
  EXPECT_FALSE(
      macos::parsePlistXml("<plist><dict><key>a</key><integer>x</integer></dict></plist>"));
}

TEST(DiskType, Rules) {
  struct Case {
    QVariantMap info;
    const char* type;
  } cases[] = {
      {{{"SolidState", true}, {"BusProtocol", "USB"}}, "ssd"},
      {{{"BusProtocol", "usb"}}, "external"},
      {{{"BusProtocol", "PCI-Express"}}, "nvme"},
      {{{"BusProtocol", "NVMe"}}, "nvme"},
      {{{"BusProtocol", "SATA"}}, "ssd"},
      {{{"SolidState", false}, {"BusProtocol", "PCI"}}, "hdd"},
      {{{"SolidState", "yes"}}, "ssd"},
      {{}, "ssd"},
  };
  for (const Case& c : cases) EXPECT_EQ(macos::determineDiskType(c.info).toStdString(), c.type);
}

TEST_F(MacDisks, DisksInTheToolsOrder) {
  const QVariantList list = disks();
  ASSERT_EQ(list.size(), 3) << "entries without an identifier are left out";
  const QVariantMap internal = list[0].toMap();
  EXPECT_EQ(internal.value("deviceNode"), "/dev/disk0");
  EXPECT_EQ(internal.value("name"), "APPLE SSD AP0512Q");
  EXPECT_EQ(internal.value("size").toLongLong(), 500277790720);
  EXPECT_EQ(internal.value("type"), "ssd");
  EXPECT_EQ(internal.value("protocol"), "Apple Fabric");
  const QVariantMap container = list[1].toMap();
  EXPECT_EQ(container.value("name"), "") << "MediaName is a text, even when empty";
  EXPECT_EQ(container.value("type"), "nvme");
  EXPECT_EQ(container.value("protocol"), "") << "no DeviceBlockSize, no protocol";
  EXPECT_EQ(list[2].toMap().value("type"), "external");
  EXPECT_EQ(list[2].toMap().value("protocol"), "USB");
}

TEST_F(MacDisks, PartitionVolumes) {
  const QVariantList list = disks();
  const QVariantMap efi = volume(list, 0, 0);
  EXPECT_EQ(efi.value("name"), "EFI");
  EXPECT_EQ(efi.value("isMounted"), false);
  EXPECT_EQ(efi.value("format"), "EFI") << "Content stands in for a missing FilesystemType";
  EXPECT_EQ(efi.value("usedSize").toLongLong(), 0);
  const QVariantMap failedInfo = volume(list, 0, 1);
  EXPECT_EQ(failedInfo.value("name"), "disk0s2");
  EXPECT_EQ(failedInfo.value("format"), "Unknown");
  EXPECT_EQ(failedInfo.value("totalSize").toLongLong(), 500963500032);
  const QVariantMap stick = volume(list, 2, 0);
  EXPECT_EQ(stick.value("format"), "") << "an empty FilesystemType stays empty";
  EXPECT_EQ(stick.value("mountPoint"), "/Volumes/Old'Data");
  EXPECT_EQ(stick.value("totalSize").toLongLong(), 1000);
  EXPECT_EQ(stick.value("usedSize").toLongLong() + stick.value("freeSize").toLongLong(), 1000);
}

TEST_F(MacDisks, ApfsVolumes) {
  const QVariantList list = disks();
  ASSERT_EQ(list[1].toMap().value("volumes").toList().size(), 2);
  const QVariantMap system = volume(list, 1, 0);
  EXPECT_EQ(system.value("format"), "APFS");
  EXPECT_EQ(system.value("role"), "System");
  EXPECT_EQ(system.value("isReadOnly"), true);
  EXPECT_EQ(system.value("totalSize").toLongLong(), 500963500032)
      << "statvfs failed: the tool's figure stays";
  EXPECT_EQ(system.value("freeSize").toLongLong(), 0);
  const QVariantMap data = volume(list, 1, 1);
  EXPECT_EQ(data.value("name"), "Data") << "the list entry's name when the info has none";
  EXPECT_EQ(data.value("isEncrypted"), true);
  EXPECT_EQ(data.value("usedSize").toLongLong(), 250);
}

TEST_F(MacDisks, ToolMissingOrGarbageGivesNothing) {
  FakeCommandRunner none;
  macos::MacDiskSource source(none);
  EXPECT_TRUE(source.listDisks().isEmpty());
  EXPECT_TRUE(source.volumeInfo("/dev/disk9").isEmpty());
  none.answer("/usr/sbin/diskutil", {"list", "-plist"},
              FakeCommandRunner::exited(0, "<plist><array/></plist>"));
  EXPECT_TRUE(source.listDisks().isEmpty());
}

TEST_F(MacDisks, ActionsAndTheWipeScript) {
  runner.answerAny("/usr/bin/osascript",
                   FakeCommandRunner::exited(1, {}, "execution error: User canceled. (-128)\n"));
  macos::MacDiskSource source(runner);
  const QVariantMap cancelled = source.wipeFreeSpace("/Volumes/Old'Data", 9);
  EXPECT_EQ(cancelled.value("code"), "cancelledByUser");
  EXPECT_EQ(cancelled.value("message"), "User cancelled");
  EXPECT_EQ(
      runner.calls().last().arguments.last(),
      "do shell script \"/usr/sbin/diskutil secureErase freespace 3 '/Volumes/Old'\\\\''Data'\" "
      "with administrator privileges");
  EXPECT_EQ(macos::wipeFreeSpaceScript("/Volumes/Plain", -1),
            "do shell script \"/usr/sbin/diskutil secureErase freespace 0 '/Volumes/Plain'\" with "
            "administrator privileges");
  source.eject("/dev/disk4");
  EXPECT_EQ(runner.calls().last().arguments, (QStringList{"eject", "/dev/disk4"}));
}

}  // namespace
}  // namespace zt::host
