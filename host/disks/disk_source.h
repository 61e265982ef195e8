#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace zt::host {

// A listing of the disks, or the result map that says why there is none.
struct DiskListing {
  QVariantList disks;
  QVariantMap failure;  // empty when the listing was read

  bool failed() const { return !failure.isEmpty(); }
  static DiskListing failed(QVariantMap why) { return {{}, std::move(why)}; }
};

// Disks and volumes of the machine. Called on background threads.
class DiskSource {
 public:
  virtual ~DiskSource() = default;
  // Disk maps {deviceNode, name, size, type, protocol, volumes: [volume maps]}; empty when
  // they cannot be read.
  virtual QVariantList listDisks() = 0;
  // The listing with the reason when it could not be read; a source that cannot tell has
  // only its list.
  virtual DiskListing readDisks() { return {listDisks(), {}}; }
  // The platform tool's raw information about one device node; empty on failure.
  virtual QVariantMap volumeInfo(const QString& deviceNode) = 0;
  virtual QVariantMap mount(const QString& deviceNode) = 0;
  virtual QVariantMap unmount(const QString& deviceNode) = 0;
  virtual QVariantMap eject(const QString& deviceNode) = 0;
  virtual QVariantMap wipeFreeSpace(const QString& mountPoint, qint64 level) = 0;
};

struct VolumeUsage {
  qint64 total = 0;
  qint64 used = 0;
  qint64 free = 0;
};
using UsageReader = std::function<std::optional<VolumeUsage>(const QString& mountPoint)>;

// statvfs figures as df gives them: total = f_frsize × f_blocks, used = total − f_frsize ×
// f_bfree, free = f_frsize × f_bavail (what unprivileged users may still write). The blocks
// kept for the administrator are neither used nor free.
std::optional<VolumeUsage> statVolumeUsage(const QString& mountPoint);
VolumeUsage volumeUsageOf(qint64 fragmentSize, qint64 blocks, qint64 freeBlocks,
                          qint64 availableBlocks);

// Applies the usage of a mounted volume to its map (totalSize, usedSize, freeSize), and
// whether it could be read (usageKnown; used and free stay 0 when not).
void applyUsage(QVariantMap& volume, const UsageReader& usage);

// Every device node (disks and volumes) and every mount point of a listing.
QStringList listedDeviceNodes(const QVariantList& disks);
QStringList listedMountPoints(const QVariantList& disks);

// The disk map of a listing that is, or holds, the device node; empty when none does.
QVariantMap listedDiskHolding(const QVariantList& disks, const QString& deviceNode);
// The name a listing gives a volume or a disk; empty when it lists no such device.
QString listedName(const QVariantList& disks, const QString& deviceNode);

}  // namespace zt::host
