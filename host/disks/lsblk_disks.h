#pragma once

#include <QByteArray>
#include <QHash>
#include <functional>

#include "disks/disk_source.h"
#include "platform/command_runner.h"

namespace zt::host {

// Turns `lsblk -J -b -o <kLsblkColumns>` into disk maps. Top-level block devices become
// disks (loop, zram and ram devices and devices of size 0 are left out); every device
// below a disk (partitions, and what lives inside them: LUKS mappings, LVM volumes)
// becomes one of its volumes, depth first; a disk that carries a file system itself
// becomes its own volume too.
// Disk type: "nvme" for an NVMe transport, "external" for USB or removable/hot-plug
// media, "hdd" for rotational media, else "ssd". Protocol: the transport as lsblk names
// it ("sata", "usb", "nvme"), empty when unknown. The volumes of USB, removable and
// hot-plug disks are ejectable. A volume mounted in several places (bind mounts) is shown at
// "/" when that is one of them, and is then the boot volume; else at its first place. A
// mounted volume whose type lsblk does not know (it reads the device database, which a
// container or a missing udev leaves empty) takes the type of its mount point in `mounted`
// (mount point → file-system type).
QVariantList parseLsblkDisks(const QByteArray& json, const UsageReader& usage,
                             const QHash<QString, QString>& mounted = {});
inline constexpr const char* kLsblkColumns =
    "NAME,PATH,TYPE,SIZE,MODEL,ROTA,TRAN,RM,RO,HOTPLUG,FSTYPE,LABEL,PARTLABEL,UUID,MOUNTPOINTS";

// The file-system type of every mount point of a mount table (/proc/self/mounts: device,
// mount point, type, ...; blanks in the mount point written as octal escapes). A mount
// point mounted over keeps the last, visible, type.
QHash<QString, QString> mountedFileSystems(const QByteArray& mountTable);
// This system's mount table; empty when it cannot be read.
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
                           std::function<QByteArray()> mountTable = readMountTable)
      : runner_(runner),
        lsblk_(std::move(lsblk)),
        udisksctl_(std::move(udisksctl)),
        usage_(std::move(usage)),
        mountTable_(std::move(mountTable)) {}

  QVariantList listDisks() override;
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
};

}  // namespace zt::host
