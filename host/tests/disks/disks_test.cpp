#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "disks/lsblk_disks.h"
#include "platform/command_runner.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;

// Fixed figures for every mount point, so the parsers are tested without the real disks.
std::optional<VolumeUsage> fakeUsage(const QString& mountPoint) {
  if (mountPoint == "/mnt/archive") return std::nullopt;  // statvfs fails
  return VolumeUsage{1000, 600, 400};
}

QVariantMap volumeOf(const QVariantList& disks, const QString& node) {
  for (const QVariant& disk : disks) {
    for (const QVariant& volume : disk.toMap().value("volumes").toList()) {
      if (volume.toMap().value("deviceNode") == node) return volume.toMap();
    }
  }
  return {};
}

TEST(Lsblk, LaptopDisksVolumesAndKinds) {
  const QVariantList disks = parseLsblkDisks(test::readFixture("lsblk_laptop.json"), fakeUsage);
  QStringList nodes;
  for (const QVariant& disk : disks) nodes.append(disk.toMap().value("deviceNode").toString());
  EXPECT_EQ(nodes, (QStringList{"/dev/sda", "/dev/sdb", "/dev/nvme0n1"}))
      << "loop and empty drives are left out";

  struct Case {
    int index;
    const char* name;
    const char* type;
    const char* protocol;
    int volumes;
  } cases[] = {{0, "ST2000DM008-2FR102", "hdd", "sata", 1},
               {1, "SanDisk 3.2Gen1", "external", "usb", 1},
               {2, "Samsung SSD 980 PRO 512GB", "nvme", "nvme", 4}};
  for (const Case& c : cases) {
    const QVariantMap disk = disks[c.index].toMap();
    EXPECT_EQ(disk.value("name").toString(), QString::fromLatin1(c.name));
    EXPECT_EQ(disk.value("type").toString(), QString::fromLatin1(c.type));
    EXPECT_EQ(disk.value("protocol").toString(), QString::fromLatin1(c.protocol));
    EXPECT_EQ(disk.value("volumes").toList().size(), c.volumes) << c.name;
    EXPECT_EQ(disk.size(), 6);
  }
}

// A size no 64-bit integer holds reads as unknown (0), not as the negative figure its
// conversion made.
TEST(Lsblk, SizeBeyondAWholeNumberReadsAsNone) {
  const QVariantList disks = parseLsblkDisks(
      R"({"blockdevices": [{"name": "sda", "path": "/dev/sda", "type": "disk", "size": 1000,
          "children": [{"name": "sda1", "path": "/dev/sda1", "type": "part", "size": 1e300}]}]})",
      fakeUsage);
  EXPECT_EQ(volumeOf(disks, "/dev/sda1").value("totalSize").toLongLong(), 0);
}

TEST(Lsblk, VolumeMaps) {
  const QVariantList disks = parseLsblkDisks(test::readFixture("lsblk_laptop.json"), fakeUsage);
  const QVariantMap root = volumeOf(disks, "/dev/mapper/nvme0n1p2_crypt");
  EXPECT_EQ(root.size(), 18);
  EXPECT_EQ(root.value("canWipeFreeSpace"), false) << "Linux has no free-space wipe";
  EXPECT_EQ(root.value("isBootVolume"), true);
  EXPECT_EQ(root.value("uuid"), "c0a8e3f2-71d4-4b9e-8a5c-0e9f3b6d2a71");
  EXPECT_EQ(root.value("mountPoint"), "/");
  EXPECT_EQ(root.value("isMounted"), true);
  EXPECT_EQ(root.value("format"), "ext4");
  EXPECT_EQ(root.value("isEncrypted"), true);
  EXPECT_EQ(root.value("totalSize").toLongLong(), 1000);
  EXPECT_EQ(root.value("usedSize").toLongLong() + root.value("freeSize").toLongLong(), 1000);

  const QVariantMap luks = volumeOf(disks, "/dev/nvme0n1p2");
  EXPECT_EQ(luks.value("isEncrypted"), true);
  EXPECT_EQ(luks.value("isMounted"), false);
  EXPECT_EQ(luks.value("totalSize").toLongLong(), 511571230720);

  const QVariantMap efi = volumeOf(disks, "/dev/nvme0n1p1");
  EXPECT_EQ(efi.value("name"), "EFI system partition");

  const QVariantMap swap = volumeOf(disks, "/dev/mapper/swap");
  EXPECT_EQ(swap.value("mountPoint"), "") << "[SWAP] is no mount point";
  EXPECT_EQ(swap.value("isBootVolume"), false);
  EXPECT_EQ(swap.value("usedSize").toLongLong(), 0);

  const QVariantMap stick = volumeOf(disks, "/dev/sdb1");
  EXPECT_EQ(stick.value("name"), "STICK");
  EXPECT_EQ(stick.value("format"), "vfat");
  EXPECT_EQ(stick.value("uuid"), "1A2B-3C4D");

  const QVariantMap archive = volumeOf(disks, "/dev/sda1");
  EXPECT_EQ(archive.value("totalSize").toLongLong(), 2000397795328)
      << "statvfs failed: the tool's size stays";
  EXPECT_EQ(archive.value("usedSize").toLongLong(), 0);
  EXPECT_EQ(archive.value("freeSize").toLongLong(), 0);
}

TEST(Lsblk, VolumesOfRemovableDisksAreEjectable) {
  const QVariantList disks = parseLsblkDisks(test::readFixture("lsblk_laptop.json"), fakeUsage);
  const struct {
    const char* node;
    bool ejectable;
  } cases[] = {{"/dev/sdb1", true},  // USB, removable and hot-plug
               {"/dev/sda1", false},
               {"/dev/nvme0n1p1", false},
               {"/dev/mapper/nvme0n1p2_crypt", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(volumeOf(disks, c.node).value("ejectable"), c.ejectable) << c.node;
  }
  // A card reader's slot: removable media on an internal bus.
  const QByteArray reader = R"({"blockdevices": [{"name":"mmcblk0", "path":"/dev/mmcblk0",
      "type":"disk", "size":63864569856, "tran":null, "rm":true, "hotplug":false,
      "children": [{"name":"mmcblk0p1", "path":"/dev/mmcblk0p1", "type":"part",
      "size":63863521280, "fstype":"exfat", "mountpoints":["/media/ana/CARD"]}]}]})";
  EXPECT_EQ(volumeOf(parseLsblkDisks(reader, fakeUsage), "/dev/mmcblk0p1").value("ejectable"),
            true);
}

TEST(Lsblk, TypeFromTheMountTableWhereLsblkKnowsNone) {
  // This machine: lsblk reads no types (no device database), the mount table has them.
  const QByteArray mountInfo =
      "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
      "27 1 253:0 / / rw,relatime,discard - ext4 /dev/vda rw\n"
      "40 27 8:33 / /media/ana/My\\040Disk rw shared:5 - btrfs /dev/sdc1 rw\n"
      "41 27 0:50 / / rw - tmpfs tmpfs rw\n"
      "42 41 253:0 / / rw,relatime - ext4 /dev/vda rw\n";
  const QList<MountEntry> mounts = parseMountInfo(mountInfo);
  EXPECT_EQ(mountedType(mounts, "/"), "ext4") << "the last mount over a point is the visible one";
  EXPECT_EQ(mountedType(mounts, "/media/ana/My Disk"), "btrfs");
  EXPECT_TRUE(parseMountInfo("garbage\n").isEmpty());

  const QVariantList disks =
      parseLsblkDisks(test::readFixture("lsblk_this_machine.json"), fakeUsage, mounts);
  const QVariantMap whole = disks.value(0).toMap().value("volumes").toList().value(0).toMap();
  EXPECT_EQ(whole.value("format"), "ext4");
  EXPECT_EQ(parseLsblkDisks(test::readFixture("lsblk_this_machine.json"), fakeUsage)
                .value(0)
                .toMap()
                .value("volumes")
                .toList()
                .value(0)
                .toMap()
                .value("format"),
            "Unknown")
      << "without a mount table the type stays unknown";
  // lsblk's own type wins over the table.
  const QVariantList laptop = parseLsblkDisks(test::readFixture("lsblk_laptop.json"), fakeUsage,
                                              {{"/", "/mnt/archive", "fuseblk"}});
  EXPECT_EQ(volumeOf(laptop, "/dev/sda1").value("format"), "ext4");
}

TEST(Lsblk, OlderTextValuedOutput) {
  const QVariantList disks =
      parseLsblkDisks(test::readFixture("lsblk_old_util_linux.json"), fakeUsage);
  ASSERT_EQ(disks.size(), 1);
  const QVariantMap disk = disks[0].toMap();
  EXPECT_EQ(disk.value("size").toLongLong(), 500107862016);
  EXPECT_EQ(disk.value("type"), "hdd");
  const QVariantMap volume = disk.value("volumes").toList().value(0).toMap();
  EXPECT_EQ(volume.value("mountPoint"), "/media/windows");
  EXPECT_EQ(volume.value("isReadOnly"), true);
  EXPECT_EQ(volume.value("format"), "ntfs");
}

TEST(Lsblk, RecordedOutputOfThisMachine) {
  const QVariantList disks =
      parseLsblkDisks(test::readFixture("lsblk_this_machine.json"), fakeUsage);
  ASSERT_EQ(disks.size(), 1) << "the unconfigured zram device is left out";
  const QVariantMap vda = disks[0].toMap();
  EXPECT_EQ(vda.value("deviceNode"), "/dev/vda");
  EXPECT_EQ(vda.value("name"), "vda");
  const QVariantMap whole = vda.value("volumes").toList().value(0).toMap();
  EXPECT_EQ(whole.value("deviceNode"), "/dev/vda")
      << "a disk mounted without partitions is its own volume";
  EXPECT_EQ(whole.value("mountPoint"), "/");
}

TEST(Lsblk, GarbageGivesNothing) {
  EXPECT_TRUE(parseLsblkDisks("not json", fakeUsage).isEmpty());
  EXPECT_TRUE(parseLsblkDisks("{\"blockdevices\": 5}", fakeUsage).isEmpty());
  EXPECT_TRUE(parseLsblkDeviceInfo("").isEmpty());
}

TEST(Lsblk, DeviceInfoDropsChildren) {
  const QVariantMap info = parseLsblkDeviceInfo(test::readFixture("lsblk_info_vda.json"));
  EXPECT_EQ(info.value("path"), "/dev/vda");
  EXPECT_FALSE(info.contains("children"));
}

TEST(LinuxDiskSource, ListsThisMachinesDisks) {
  ProcessCommandRunner runner;
  LinuxDiskSource source(runner);
  if (locateSystemTool("lsblk").isEmpty()) GTEST_SKIP() << "lsblk is not installed";
  const QVariantList disks = source.listDisks();
  EXPECT_FALSE(disks.isEmpty());
  for (const QVariant& disk : disks) {
    const QVariantMap map = disk.toMap();
    EXPECT_TRUE(map.value("deviceNode").toString().startsWith("/dev/"));
    EXPECT_GT(map.value("size").toLongLong(), 0);
    std::cout << map.value("deviceNode").toString().toStdString() << " "
              << map.value("type").toString().toStdString() << " " << map.value("size").toLongLong()
              << " bytes, " << map.value("volumes").toList().size() << " volume(s)\n";
  }
}

TEST(LinuxDiskSource, VolumeActionsRunUdisksctlWithTheNodeAsOneArgument) {
  FakeCommandRunner runner;
  runner.answerAny("/usr/bin/udisksctl", FakeCommandRunner::exited(0, "Unmounted /dev/sdb1.\n"));
  LinuxDiskSource source(runner, "/usr/bin/lsblk", "/usr/bin/udisksctl", fakeUsage);
  EXPECT_EQ(source.unmount("/dev/sdb1").value("message"), "Unmounted /dev/sdb1.");
  source.mount("/dev/sdb1");
  const auto calls = runner.calls();
  ASSERT_EQ(calls.size(), 2);
  EXPECT_EQ(calls[0].arguments, (QStringList{"unmount", "-b", "/dev/sdb1"}));
  EXPECT_EQ(calls[1].arguments, (QStringList{"mount", "-b", "/dev/sdb1"}));
  EXPECT_EQ(source.wipeFreeSpace("/media/usb", 2).value("code"), "notAvailable");
  LinuxDiskSource without(runner, "/usr/bin/lsblk", QString(), fakeUsage);
  EXPECT_EQ(without.mount("/dev/sdb1").value("code"), "notAvailable");
  EXPECT_EQ(without.eject("/dev/sdb1").value("code"), "notAvailable");
}

// A disk is powered off only once nothing of it is mounted: its mounted volumes are unmounted
// first, and one that stays mounted keeps the power on.
TEST(LinuxDiskSource, EjectUnmountsTheDiskThenPowersItOff) {
  const QByteArray busy =
      "Error unmounting /dev/sda1: GDBus.Error:org.freedesktop.UDisks2.Error.DeviceBusy: "
      "Error unmounting /dev/sda1: target is busy\n";
  struct Case {
    const char* node;
    bool busy;
    QList<QStringList> udisksctl;
    bool success;
  } cases[] = {
      {"/dev/sdb1", false, {{"power-off", "-b", "/dev/sdb"}}, true},  // nothing mounted
      {"/dev/sdb", false, {{"power-off", "-b", "/dev/sdb"}}, true},
      {"/dev/sda1", false, {{"unmount", "-b", "/dev/sda1"}, {"power-off", "-b", "/dev/sda"}}, true},
      {"/dev/sda1", true, {{"unmount", "-b", "/dev/sda1"}}, false},
      {"/dev/sdz1", false, {}, false},  // not listed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    FakeCommandRunner runner;
    runner.answerAny("/usr/bin/lsblk",
                     FakeCommandRunner::exited(0, test::readFixture("lsblk_laptop.json")));
    runner.answerAny("/usr/bin/udisksctl", c.busy ? FakeCommandRunner::exited(1, {}, busy)
                                                  : FakeCommandRunner::exited(0));
    LinuxDiskSource source(runner, "/usr/bin/lsblk", "/usr/bin/udisksctl", fakeUsage,
                           [] { return QByteArray(); });
    const QVariantMap answer = source.eject(QString::fromLatin1(c.node));
    EXPECT_EQ(answer.value("success").toBool(), c.success);
    QList<QStringList> udisksctl;
    for (const auto& call : runner.calls()) {
      if (call.program == "/usr/bin/udisksctl") udisksctl.append(call.arguments);
    }
    EXPECT_EQ(udisksctl, c.udisksctl);
    if (c.busy) {
      EXPECT_EQ(answer.value("detail").toString(), QString::fromUtf8(busy).trimmed());
    }
  }
}

TEST(VolumeUsage, StatvfsOfATemporaryFolder) {
  QTemporaryDir folder;
  const auto usage = statVolumeUsage(folder.path());
  ASSERT_TRUE(usage);
  EXPECT_GT(usage->total, 0);
  EXPECT_LE(usage->used + usage->free, usage->total) << "the administrator's reserve is neither";
  EXPECT_FALSE(statVolumeUsage("/nonexistent/folder"));
}

TEST(VolumeUsage, ReservedBlocksAreNeitherUsedNorFree) {
  // A 100 GB ext4 file system with 5 % kept for root: 53 GB in use, 42 GB left to users.
  // df shows 53 GB used, 42 GB available, 56 %; total minus available would claim 58 GB.
  const VolumeUsage usage = volumeUsageOf(4096, 24414062, 24414062 - 12939453, 10253906);
  EXPECT_EQ(usage.total, 4096LL * 24414062);
  EXPECT_EQ(usage.used, 4096LL * 12939453);
  EXPECT_EQ(usage.free, 4096LL * 10253906);
  // A count of free blocks above the total (a racing reading) gives no negative use.
  EXPECT_EQ(volumeUsageOf(4096, 10, 12, 12).used, 0);
}

}  // namespace
}  // namespace zt::host
