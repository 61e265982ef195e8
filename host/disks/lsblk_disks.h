#pragma once

#include <QByteArray>
#include <QList>
#include <chrono>
#include <functional>

#include "disks/disk_source.h"
#include "platform/command_runner.h"
#include "platform/tool_deadlines.h"

namespace zt::host {

// One mount of the mount table (/proc/self/mountinfo), in the table's order: the folder of
// the file system that it shows ("/" for the whole file system, a folder for a bind mount of
// it), where it shows it, and the file system's type.
struct MountEntry {
  QString root;
  QString mountPoint;
  QString fsType;
};

// The mounts of a mount table in /proc/self/mountinfo's form (blanks in paths written as octal
// escapes); lines of another form are passed over.
QList<MountEntry> parseMountInfo(const QByteArray& mountInfo);
// The type of the file system mounted at `mountPoint`: a place mounted over keeps the last,
// visible, type. Empty when nothing is mounted there.
QString mountedType(const QList<MountEntry>& mounts, const QString& mountPoint);

// Turns `lsblk -J -b -o <kLsblkColumns>` into disk maps. Top-level block devices become
// disks (loop, zram and ram devices and devices of size 0 are left out); every device
// below a disk (partitions, and what lives inside them: LUKS mappings, LVM volumes)
// becomes one of its volumes, depth first; a disk that carries a file system itself
// becomes its own volume too.
// Disk type: "nvme" for an NVMe transport, "external" for USB or removable/hot-plug
// media, "hdd" for rotational media, else "ssd". Protocol: the transport as lsblk names
// it ("sata", "usb", "nvme"), empty when unknown. The volumes of USB, removable and
// hot-plug disks are ejectable. A volume mounted in several places (bind mounts) is shown at
// "/" when that is one of them, and is then the boot volume; else where the mount table shows
// it mounted whole first. A mounted volume whose type lsblk does not know (it reads the device
// database, which a container or a missing udev leaves empty) takes the type of its mount
// point in `mounts`. The EFI system partition has the role "EFI", a swap area "Swap" (and
// "swapActive" while the system uses it); both are system volumes. A mounted volume whose
// usage cannot be read has "usageKnown" false.
QVariantList parseLsblkDisks(const QByteArray& json, const UsageReader& usage,
                             const QList<MountEntry>& mounts = {});
inline constexpr const char* kLsblkColumns =
    "NAME,PATH,TYPE,SIZE,MODEL,ROTA,TRAN,RM,RO,HOTPLUG,FSTYPE,LABEL,PARTLABEL,PARTTYPE,UUID,"
    "MOUNTPOINTS";
// lsblk answers at once; one that hangs (a device that does not answer) is stopped then.
inline constexpr std::chrono::seconds kLsblkDeadline = deadline::kLsblk;

// This system's mount table (/proc/self/mountinfo); empty when it cannot be read.
QByteArray readMountTable();

// The entry of one device of `lsblk -J -b -O <node>`, without its children.
QVariantMap parseLsblkDeviceInfo(const QByteArray& json);

// Disks through lsblk; volume actions through udisksctl (which asks for authorisation
// itself where the system's policy wants it). Eject unmounts every mounted volume of the disk,
// then powers the disk off. Linux has no free-space wipe of its own: that answers
// "notAvailable", and every volume is listed with canWipeFreeSpace false.
class LinuxDiskSource final : public DiskSource {
 public:
  explicit LinuxDiskSource(CommandRunner& runner,
                           QString lsblk = locateSystemTool(QStringLiteral("lsblk")),
                           QString udisksctl = locateSystemTool(QStringLiteral("udisksctl")),
                           UsageReader usage = statVolumeUsage,
                           std::function<QByteArray()> mountTable = readMountTable,
                           std::chrono::milliseconds lsblkDeadline = kLsblkDeadline)
      : runner_(runner),
        lsblk_(std::move(lsblk)),
        udisksctl_(std::move(udisksctl)),
        usage_(std::move(usage)),
        mountTable_(std::move(mountTable)),
        lsblkDeadline_(lsblkDeadline) {}

  QVariantList listDisks() override;
  // The listing, or why there is none: lsblk missing ("commandNotFound"), failing, or stopped
  // at its deadline ("timedOut").
  DiskListing readDisks() override;
  QVariantMap volumeInfo(const QString& deviceNode) override;
  QVariantMap mount(const QString& deviceNode) override;
  QVariantMap unmount(const QString& deviceNode) override;
  QVariantMap eject(const QString& deviceNode) override;
  QVariantMap wipeFreeSpace(const QString& mountPoint, qint64 level) override;

 private:
  QVariantMap udisks(const QString& verb, const QString& deviceNode);

  CommandRunner& runner_;
  QString lsblk_;
  QString udisksctl_;
  UsageReader usage_;
  std::function<QByteArray()> mountTable_;
  std::chrono::milliseconds lsblkDeadline_;
};

}  // namespace zt::host
