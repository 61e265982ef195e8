#pragma once

#include <QVariantMap>
#include <functional>

#include "disks/disk_source.h"
#include "platform/command_runner.h"

namespace zt::host::macos {

// "ssd", "hdd", "nvme" or "external" from a disk's `diskutil info` map: SolidState decides
// when it is a boolean; otherwise the bus protocol (nvme or pci → "nvme", usb →
// "external"), else "ssd".
QString determineDiskType(const QVariantMap& info);

using DiskInfoLookup = std::function<QVariantMap(const QString& deviceNode)>;

// The disk maps of a parsed `diskutil list -plist`, each disk and volume completed from
// its `diskutil info -plist` map and, for mounted volumes, the volume's usage.
QVariantList buildDiskMaps(const QVariant& listPlist, const DiskInfoLookup& info,
                           const UsageReader& usage);

// The shell command and script text of a free-space wipe: the mount point single-quoted
// for the shell, the level clamped to 0..3, all escaped for an AppleScript string.
QString wipeFreeSpaceScript(const QString& mountPoint, qint64 level);

// Disks through /usr/sbin/diskutil; the wipe through the script host with administrator
// privileges.
class MacDiskSource final : public DiskSource {
 public:
  explicit MacDiskSource(CommandRunner& runner, UsageReader usage = statVolumeUsage)
      : runner_(runner), usage_(std::move(usage)) {}

  QVariantList listDisks() override;
  QVariantMap volumeInfo(const QString& deviceNode) override;
  QVariantMap mount(const QString& deviceNode) override;
  QVariantMap unmount(const QString& deviceNode) override;
  QVariantMap eject(const QString& deviceNode) override;
  QVariantMap wipeFreeSpace(const QString& mountPoint, qint64 level) override;

 private:
  std::optional<QVariant> runDiskutil(const QStringList& arguments);
  CommandRunner& runner_;
  UsageReader usage_;
};

}  // namespace zt::host::macos
