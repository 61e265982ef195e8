#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "channels/channel_names.h"
#include "disks/disk_utility_handler.h"
#include "disks/lsblk_disks.h"
#include "support/host_test_support.h"
#include "support/hung_tool.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;

// Every mount point's usage reads, but that of /mnt/vault (statvfs fails there).
std::optional<VolumeUsage> usageBut(const QString& mountPoint) {
  if (mountPoint == "/mnt/vault") return std::nullopt;
  return VolumeUsage{1000, 600, 400};
}

QVariantMap rolesVolume(const QVariantList& disks, const QString& node) {
  for (const QVariant& disk : disks) {
    for (const QVariant& volume : disk.toMap().value("volumes").toList()) {
      if (volume.toMap().value("deviceNode") == node) return volume.toMap();
    }
  }
  return {};
}

// A workstation as lsblk and the mount table recorded it: the ESP at /boot/efi, an active and
// an inactive swap partition, /home also bind-mounted for an NFS export, a volume whose usage
// cannot be read and one that is not mounted.
TEST(VolumeRoles, EachVolumeHasTheRoleTheSystemGivesIt) {
  const QVariantList disks =
      parseLsblkDisks(test::readFixture("lsblk_roles.json"), usageBut,
                      parseMountInfo(test::readFixture("mountinfo_roles.txt")));
  const struct {
    const char* node;
    const char* mountPoint;
    const char* role;
    bool system;
    bool swapActive;
    bool boot;
    bool usageKnown;
  } cases[] = {
      {"/dev/nvme0n1p1", "/boot/efi", "EFI", true, false, false, true},
      {"/dev/nvme0n1p2", "/", "", false, false, true, true},
      {"/dev/nvme0n1p3", "", "Swap", true, true, false, true},
      {"/dev/nvme0n1p4", "/home", "", false, false, false, true},  // not the NFS export's bind
      {"/dev/sda1", "/mnt/vault", "", false, false, false, false},
      {"/dev/sda2", "", "Swap", true, false, false, true},  // a swap area the system left unused
      {"/dev/sda3", "", "", false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    const QVariantMap volume = rolesVolume(disks, c.node);
    ASSERT_FALSE(volume.isEmpty());
    EXPECT_EQ(volume.value("mountPoint").toString(), c.mountPoint);
    EXPECT_EQ(volume.value("isMounted").toBool(), *c.mountPoint != '\0');
    EXPECT_EQ(volume.value("role").toString(), c.role);
    EXPECT_EQ(volume.value("isSystemVolume").toBool(), c.system);
    EXPECT_EQ(volume.value("swapActive").toBool(), c.swapActive);
    EXPECT_EQ(volume.value("isBootVolume").toBool(), c.boot);
    EXPECT_EQ(volume.value("usageKnown", true).toBool(), c.usageKnown);  // said of mounted ones
  }
  // Unreadable usage: the size lsblk gives, nothing made up for used and free.
  const QVariantMap vault = rolesVolume(disks, "/dev/sda1");
  EXPECT_EQ(vault.value("totalSize").toLongLong(), 4000785966592);
  EXPECT_EQ(vault.value("usedSize").toLongLong(), 0);
}

// The ESP is told by its partition type (GPT or MBR), and where lsblk reads no types (no
// device database), by a FAT file system where an ESP is mounted.
TEST(VolumeRoles, TheEfiSystemPartitionByTypeOrByItsPlace) {
  const auto roleOf = [](const char* parttype, const char* fstype, const char* mountPoint) {
    const QByteArray json = QByteArrayLiteral(R"({"blockdevices": [{"name":"sda",
        "path":"/dev/sda", "type":"disk", "size":64000000000, "children": [{"name":"sda1",
        "path":"/dev/sda1", "type":"part", "size":536870912, "parttype":)") +
                            QByteArray(parttype) + R"(, "fstype":)" + QByteArray(fstype) +
                            R"(, "mountpoints":[)" + QByteArray(mountPoint) + "]}]}]}";
    return rolesVolume(parseLsblkDisks(json, usageBut), "/dev/sda1").value("role").toString();
  };
  const struct {
    const char* parttype;
    const char* fstype;
    const char* mountPoint;
    const char* role;
  } cases[] = {
      {R"("C12A7328-F81F-11D2-BA4B-00A0C93EC93B")", R"("vfat")", "null", "EFI"},
      {R"("0xef")", R"("vfat")", R"("/boot")", "EFI"},
      {"null", R"("vfat")", R"("/boot/efi")", "EFI"},
      {"null", R"("vfat")", R"("/efi")", "EFI"},
      {"null", R"("vfat")", R"("/media/ana/STICK")", ""},
      {R"("0x0c")", R"("vfat")", R"("/boot/efi")", ""},  // a FAT partition of another type
      {"null", R"("ext4")", R"("/boot")", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roleOf(c.parttype, c.fstype, c.mountPoint), c.role)
        << c.parttype << " " << c.fstype << " " << c.mountPoint;
  }
}

// The place a volume is shown at: the root wins, then where the mount table shows the whole
// file system mounted first; a bind mount of a folder of it never.
TEST(VolumeRoles, TheMountPointTheUserKnows) {
  const QList<MountEntry> mounts = parseMountInfo(
      "30 1 8:2 / /srv/data rw - ext4 /dev/sda2 rw\n"
      "31 1 8:2 /home /home rw - ext4 /dev/sda2 rw\n"
      "32 1 8:3 / /media/My\\040Disk rw - ext4 /dev/sda3 rw\n"
      "33 1 8:3 / /var/lib/docker/x rw - ext4 /dev/sda3 rw\n");
  EXPECT_EQ(mounts.value(2).mountPoint, "/media/My Disk");
  EXPECT_EQ(mounts.value(1).root, "/home");
  const auto shownAt = [&mounts](const char* places) {
    const QByteArray json = QByteArrayLiteral(R"({"blockdevices": [{"name":"sda",
        "path":"/dev/sda", "type":"disk", "size":64000000000, "children": [{"name":"sda2",
        "path":"/dev/sda2", "type":"part", "size":32000000000, "fstype":"ext4",
        "mountpoints":)") + QByteArray(places) +
                            "}]}]}";
    return rolesVolume(parseLsblkDisks(json, usageBut, mounts), "/dev/sda2")
        .value("mountPoint")
        .toString();
  };
  EXPECT_EQ(shownAt(R"(["/home", "/srv/data"])"), "/srv/data") << "/home is a folder of it";
  EXPECT_EQ(shownAt(R"(["/var/lib/docker/x", "/media/My Disk"])"), "/media/My Disk");
  EXPECT_EQ(shownAt(R"(["/home", "/"])"), "/");
  EXPECT_EQ(shownAt(R"(["/not/in/the/table"])"), "/not/in/the/table");
  EXPECT_EQ(shownAt(R"(["[SWAP]"])"), "");
}

// A listing that cannot be read is an error with its reason, never an empty list.
TEST(DiskListing, AFailedListingAnswersItsReason) {
  const struct {
    const char* what;
    std::optional<CommandOutput> lsblk;  // none: lsblk is not installed
    const char* code;
  } cases[] = {
      {"missing", std::nullopt, "commandNotFound"},
      {"failing", FakeCommandRunner::exited(1, {}, "lsblk: unknown column: PARTTYPE\n"), "failed"},
      {"silent", FakeCommandRunner::exited(2), "failedWithExitCode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeCommandRunner runner;
    if (c.lsblk) runner.answerAny("/usr/bin/lsblk", *c.lsblk);
    auto source = std::make_shared<LinuxDiskSource>(runner, c.lsblk ? "/usr/bin/lsblk" : "",
                                                    "/usr/bin/udisksctl", usageBut,
                                                    [] { return QByteArray(); });
    auto handler = std::make_shared<DiskUtilityHandler>(source);
    zmkit::MethodMessenger messenger;
    messenger.setHandler(channel::kDiskUtility, [handler](const zmkit::MethodCall& call,
                                                          const zmkit::MethodResult& result) {
      handler->route(call, result);
    });
    const zmkit::MethodReply listed =
        test::callChannel(messenger, channel::kDiskUtility, "listDisks");
    ASSERT_EQ(listed.kind, zmkit::MethodReply::Kind::Error);
    EXPECT_EQ(listed.errorCode, c.code);
    EXPECT_EQ(listed.errorDetails.toMap().value("code").toString(), c.code);
    // A volume action checks the listing first and answers the same reason.
    const zmkit::MethodReply mounted = test::callChannel(
        messenger, channel::kDiskUtility, "mountVolume", QVariantMap{{"deviceNode", "/dev/sdb1"}});
    EXPECT_EQ(mounted.value.toMap().value("code").toString(), c.code);
    for (const auto& call : runner.calls()) EXPECT_NE(call.program, "/usr/bin/udisksctl");
  }
}

// A hung lsblk and the child it started are both gone at the deadline, and the listing answers
// that lsblk gave no answer.
TEST(DiskListing, AHungLsblkIsStoppedWithItsChildAtTheDeadline) {
  test::HungTool lsblk(QStringLiteral("lsblk"));
  ProcessCommandRunner runner;
  LinuxDiskSource source(
      runner, lsblk.path(), QString(), usageBut, [] { return QByteArray(); },
      std::chrono::milliseconds(1000));
  QElapsedTimer clock;
  clock.start();
  const DiskListing listing = source.readDisks();
  EXPECT_LT(clock.elapsed(), 10000);
  ASSERT_TRUE(listing.failed());
  EXPECT_EQ(listing.failure.value("code"), "timedOut");
  EXPECT_EQ(listing.failure.value("arg"), "lsblk");
  EXPECT_EQ(listing.failure.value("number").toLongLong(), 1);
  ASSERT_GT(lsblk.toolPid(), 0);
  EXPECT_TRUE(test::processEnds(lsblk.toolPid()));
  EXPECT_TRUE(test::processEnds(lsblk.childPid())) << "the child of the hung tool outlived it";
}

}  // namespace
}  // namespace zt::host
