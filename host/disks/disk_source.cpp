#include "disks/disk_source.h"

#include <sys/statvfs.h>

#include <QFile>
#include <algorithm>

namespace zt::host {

std::optional<VolumeUsage> statVolumeUsage(const QString& mountPoint) {
  struct statvfs stats {};
  if (::statvfs(QFile::encodeName(mountPoint).constData(), &stats) != 0) return std::nullopt;
  return volumeUsageOf(static_cast<qint64>(stats.f_frsize), static_cast<qint64>(stats.f_blocks),
                       static_cast<qint64>(stats.f_bfree), static_cast<qint64>(stats.f_bavail));
}

VolumeUsage volumeUsageOf(qint64 fragmentSize, qint64 blocks, qint64 freeBlocks,
                          qint64 availableBlocks) {
  VolumeUsage usage;
  usage.total = fragmentSize * blocks;
  usage.used = fragmentSize * std::max<qint64>(blocks - freeBlocks, 0);
  usage.free = fragmentSize * availableBlocks;
  return usage;
}

void applyUsage(QVariantMap& volume, const UsageReader& usage) {
  const QString mountPoint = volume.value(QStringLiteral("mountPoint")).toString();
  if (mountPoint.isEmpty()) return;
  const auto figures = usage ? usage(mountPoint) : std::nullopt;
  volume.insert(QStringLiteral("usageKnown"), figures.has_value());
  if (figures) volume.insert(QStringLiteral("totalSize"), figures->total);
  volume.insert(QStringLiteral("usedSize"), figures ? figures->used : qint64(0));
  volume.insert(QStringLiteral("freeSize"), figures ? figures->free : qint64(0));
}

QStringList listedDeviceNodes(const QVariantList& disks) {
  QStringList nodes;
  for (const QVariant& disk : disks) {
    const QVariantMap map = disk.toMap();
    nodes.append(map.value(QStringLiteral("deviceNode")).toString());
    for (const QVariant& volume : map.value(QStringLiteral("volumes")).toList()) {
      nodes.append(volume.toMap().value(QStringLiteral("deviceNode")).toString());
    }
  }
  nodes.removeAll(QString());
  return nodes;
}

QStringList listedMountPoints(const QVariantList& disks) {
  QStringList mountPoints;
  for (const QVariant& disk : disks) {
    for (const QVariant& volume : disk.toMap().value(QStringLiteral("volumes")).toList()) {
      mountPoints.append(volume.toMap().value(QStringLiteral("mountPoint")).toString());
    }
  }
  mountPoints.removeAll(QString());
  return mountPoints;
}

QVariantMap listedDiskHolding(const QVariantList& disks, const QString& deviceNode) {
  for (const QVariant& disk : disks) {
    const QVariantMap map = disk.toMap();
    if (map.value(QStringLiteral("deviceNode")).toString() == deviceNode) return map;
    for (const QVariant& volume : map.value(QStringLiteral("volumes")).toList()) {
      if (volume.toMap().value(QStringLiteral("deviceNode")).toString() == deviceNode) return map;
    }
  }
  return {};
}

QString listedName(const QVariantList& disks, const QString& deviceNode) {
  const QVariantMap disk = listedDiskHolding(disks, deviceNode);
  for (const QVariant& volume : disk.value(QStringLiteral("volumes")).toList()) {
    const QVariantMap map = volume.toMap();
    if (map.value(QStringLiteral("deviceNode")).toString() == deviceNode) {
      return map.value(QStringLiteral("name")).toString();
    }
  }
  return disk.value(QStringLiteral("name")).toString();
}

}  // namespace zt::host
