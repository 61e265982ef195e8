#include "macos/mac_disks.h"

#include "channels/channel_args.h"
#include "channels/result_map.h"
#include "macos/apple_script_runner.h"
#include "macos/plist_xml.h"
#include "platform/tool_deadlines.h"

namespace zt::host::macos {

namespace {

const QString kDiskutil = QStringLiteral("/usr/sbin/diskutil");

// A key counts only with a value of the expected kind.
std::optional<QString> text(const QVariantMap& map, const char* key) {
  const QVariant value = map.value(QLatin1String(key));
  if (value.metaType().id() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

std::optional<qint64> integer(const QVariantMap& map, const char* key) {
  return asInteger(map.value(QLatin1String(key)));
}

std::optional<bool> boolean(const QVariantMap& map, const char* key) {
  const QVariant value = map.value(QLatin1String(key));
  if (value.metaType().id() != QMetaType::Bool) return std::nullopt;
  return value.toBool();
}

std::optional<QVariantList> dictionaries(const QVariantMap& map, const char* key) {
  const QVariant value = map.value(QLatin1String(key));
  if (value.metaType().id() != QMetaType::QVariantList) return std::nullopt;
  const QVariantList list = value.toList();
  for (const QVariant& item : list) {
    if (item.metaType().id() != QMetaType::QVariantMap) return std::nullopt;
  }
  return list;
}

QVariantMap volumeMap(const QVariantMap& entry, const QVariantMap& info, bool apfs,
                      const UsageReader& usage) {
  const QString identifier = *text(entry, "DeviceIdentifier");
  const QString mountPoint = text(info, "MountPoint").value_or(QString());
  QString name, format;
  bool encrypted = false;
  if (apfs) {
    name = text(info, "VolumeName").value_or(text(entry, "VolumeName").value_or(identifier));
    format = QStringLiteral("APFS");
    encrypted = boolean(info, "Encryption").value_or(boolean(entry, "Encryption").value_or(false));
  } else {
    name = text(info, "VolumeName").value_or(identifier);
    format = text(info, "FilesystemType")
                 .value_or(text(info, "Content").value_or(QStringLiteral("Unknown")));
    encrypted = boolean(info, "Encryption").value_or(false);
  }
  const auto writable = boolean(info, "WritableMedia");
  QVariantMap volume{{QStringLiteral("deviceNode"), QStringLiteral("/dev/") + identifier},
                     {QStringLiteral("name"), name},
                     {QStringLiteral("mountPoint"), mountPoint},
                     {QStringLiteral("isMounted"), !mountPoint.isEmpty()},
                     {QStringLiteral("format"), format},
                     {QStringLiteral("totalSize"),
                      integer(info, "TotalSize").value_or(integer(entry, "Size").value_or(0))},
                     {QStringLiteral("usedSize"), qint64(0)},
                     {QStringLiteral("freeSize"), qint64(0)},
                     {QStringLiteral("isEncrypted"), encrypted},
                     {QStringLiteral("isReadOnly"), writable ? !*writable : false},
                     {QStringLiteral("role"), text(info, "APFSVolumeRole").value_or(QString())}};
  applyUsage(volume, usage);
  return volume;
}

void appendVolumes(const QVariantMap& disk, const char* key, bool apfs, const DiskInfoLookup& info,
                   const UsageReader& usage, QVariantList& volumes) {
  const auto entries = dictionaries(disk, key);
  if (!entries) return;
  for (const QVariant& item : *entries) {
    const QVariantMap entry = item.toMap();
    const auto identifier = text(entry, "DeviceIdentifier");
    if (!identifier) continue;
    volumes.append(volumeMap(entry, info(QStringLiteral("/dev/") + *identifier), apfs, usage));
  }
}

}  // namespace

QString determineDiskType(const QVariantMap& info) {
  if (const auto solid = boolean(info, "SolidState"))
    return *solid ? QStringLiteral("ssd") : QStringLiteral("hdd");
  const QString protocol = text(info, "BusProtocol").value_or(QString()).toLower();
  if (protocol.contains(QLatin1String("nvme")) || protocol.contains(QLatin1String("pci")))
    return QStringLiteral("nvme");
  if (protocol.contains(QLatin1String("usb"))) return QStringLiteral("external");
  return QStringLiteral("ssd");
}

QVariantList buildDiskMaps(const QVariant& listPlist, const DiskInfoLookup& info,
                           const UsageReader& usage) {
  if (listPlist.metaType().id() != QMetaType::QVariantMap) return {};
  const auto all = dictionaries(listPlist.toMap(), "AllDisksAndPartitions");
  if (!all) return {};
  QVariantList disks;
  for (const QVariant& item : *all) {
    const QVariantMap entry = item.toMap();
    const auto identifier = text(entry, "DeviceIdentifier");
    if (entry.isEmpty() || !identifier) continue;
    const QString node = QStringLiteral("/dev/") + *identifier;
    const QVariantMap diskInfo = info(node);
    QVariantList volumes;
    appendVolumes(entry, "Partitions", false, info, usage, volumes);
    appendVolumes(entry, "APFSVolumes", true, info, usage, volumes);
    const bool hasBlockSize = diskInfo.contains(QStringLiteral("DeviceBlockSize"));
    disks.append(
        QVariantMap{{QStringLiteral("deviceNode"), node},
                    {QStringLiteral("name"), text(diskInfo, "MediaName").value_or(*identifier)},
                    {QStringLiteral("size"), integer(diskInfo, "TotalSize").value_or(0)},
                    {QStringLiteral("type"), determineDiskType(diskInfo)},
                    {QStringLiteral("protocol"),
                     hasBlockSize ? text(diskInfo, "BusProtocol").value_or(QString()) : QString()},
                    {QStringLiteral("volumes"), volumes}});
  }
  return disks;
}

QString wipeFreeSpaceScript(const QString& mountPoint, qint64 level) {
  const QString command = QStringLiteral("/usr/sbin/diskutil secureErase freespace ") +
                          QString::number(std::clamp<qint64>(level, 0, 3)) + QLatin1Char(' ') +
                          shellQuote(mountPoint);
  return privilegedScript(command);
}

std::optional<QVariant> MacDiskSource::runDiskutil(const QStringList& arguments) {
  const CommandOutput output = runner_.run(kDiskutil, arguments, std::nullopt, deadline::kDiskutil);
  if (!output.started) return std::nullopt;
  return parsePlistXml(output.standardOutput);
}

QVariantMap MacDiskSource::volumeInfo(const QString& deviceNode) {
  const auto plist = runDiskutil({QStringLiteral("info"), QStringLiteral("-plist"), deviceNode});
  if (!plist || plist->metaType().id() != QMetaType::QVariantMap) return {};
  return plist->toMap();
}

QVariantList MacDiskSource::listDisks() {
  const auto plist = runDiskutil({QStringLiteral("list"), QStringLiteral("-plist")});
  if (!plist) return {};
  return buildDiskMaps(
      *plist, [this](const QString& node) { return volumeInfo(node); }, usage_);
}

QVariantMap MacDiskSource::mount(const QString& deviceNode) {
  return resultFromCommand(runner_.run(kDiskutil, {QStringLiteral("mount"), deviceNode},
                                       std::nullopt, deadline::kDiskutil));
}

QVariantMap MacDiskSource::unmount(const QString& deviceNode) {
  return resultFromCommand(runner_.run(kDiskutil, {QStringLiteral("unmount"), deviceNode},
                                       std::nullopt, deadline::kDiskutil));
}

QVariantMap MacDiskSource::eject(const QString& deviceNode) {
  return resultFromCommand(runner_.run(kDiskutil, {QStringLiteral("eject"), deviceNode},
                                       std::nullopt, deadline::kDiskutil));
}

QVariantMap MacDiskSource::wipeFreeSpace(const QString& mountPoint, qint64 level) {
  const QVariantMap result =
      resultFromCommand(runner_.run(QStringLiteral("/usr/bin/osascript"),
                                    {QStringLiteral("-e"), wipeFreeSpaceScript(mountPoint, level)},
                                    std::nullopt, deadline::kOsascript));
  if (result.value(QStringLiteral("detail")).toString().contains(QLatin1String("(-128)"))) {
    return resultMap(false, QStringLiteral("cancelledByUser"), QStringLiteral("User cancelled"));
  }
  return result;
}

}  // namespace zt::host::macos
