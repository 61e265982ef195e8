#include "disks/lsblk_disks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "channels/result_map.h"

namespace zt::host {

namespace {

// lsblk before 2.37 wrote flags and sizes as texts ("1", "512"); later versions as JSON
// booleans and numbers.
bool flag(const QJsonObject& device, const char* key) {
  const QJsonValue value = device.value(QLatin1String(key));
  if (value.isBool()) return value.toBool();
  if (value.isString()) return value.toString() == QLatin1String("1");
  return value.toInt() != 0;
}

qint64 number(const QJsonObject& device, const char* key) {
  const QJsonValue value = device.value(QLatin1String(key));
  if (value.isString()) return value.toString().toLongLong();
  return value.toInteger();  // 0 for a number no 64-bit integer holds
}

QString text(const QJsonObject& device, const char* key) {
  return device.value(QLatin1String(key)).toString().trimmed();
}

// The places in the file tree where lsblk lists the device mounted, in lsblk's order.
QStringList placesOf(const QJsonObject& device) {
  QStringList places;
  for (const QJsonValue& value : device.value(QLatin1String("mountpoints")).toArray()) {
    places.append(value.toString());
  }
  places.append(device.value(QLatin1String("mountpoint")).toString());
  return places;
}

// The mount point a volume is shown with: the one the user knows. lsblk lists every place a
// file system is mounted, bind mounts included, in no telling order (["/run/netns", "/"]).
// The root wins, so the system's own volume reads as itself; otherwise the place where the file
// system itself was mounted first (the mount table's earliest place that shows the whole file
// system), not a later bind mount of it or of one of its folders. Swap shows as "[SWAP]": not a
// place in the file tree.
QString mountPointOf(const QJsonObject& device, const QList<MountEntry>& mounts) {
  QStringList places = placesOf(device);
  places.erase(std::remove_if(places.begin(), places.end(),
                              [](const QString& place) { return !place.startsWith(u'/'); }),
               places.end());
  if (places.isEmpty()) return QString();
  if (places.contains(QStringLiteral("/"))) return QStringLiteral("/");
  QString firstMounted;
  for (const MountEntry& mount : mounts) {
    if (!places.contains(mount.mountPoint)) continue;
    if (mount.root == QLatin1String("/")) return mount.mountPoint;
    if (firstMounted.isEmpty()) firstMounted = mount.mountPoint;
  }
  return firstMounted.isEmpty() ? places.first() : firstMounted;
}

// The partition type of an EFI system partition: its GPT type and its MBR type.
constexpr QLatin1StringView kEspGptType("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");
constexpr QLatin1StringView kEspMbrType("0xef");

// The firmware's boot partition: by its partition type, or, where lsblk cannot read that (no
// device database), a FAT file system at one of the places the ESP is mounted at.
bool isEfiSystemPartition(const QJsonObject& device, const QString& fsType,
                          const QString& mountPoint) {
  const QString type = text(device, "parttype").toLower();
  if (type == kEspGptType || type == kEspMbrType) return true;
  static const QStringList kEspPlaces{QStringLiteral("/boot/efi"), QStringLiteral("/efi"),
                                      QStringLiteral("/boot")};
  return type.isEmpty() && fsType == QLatin1String("vfat") && kEspPlaces.contains(mountPoint);
}

// What every volume of one disk shares.
struct DiskContext {
  const UsageReader& usage;
  const QList<MountEntry>& mounts;
  bool ejectable = false;
};

// The role a volume plays for the system, and what follows from it: the ESP ("EFI") and swap
// ("Swap") are the system's to manage, never offered for unmounting. Swap holds no file system:
// it is never mounted, and while the system uses it, it is "in use as swap".
void applyRole(QVariantMap& volume, const QJsonObject& device, const QString& fsType) {
  const QString mountPoint = volume.value(QStringLiteral("mountPoint")).toString();
  const bool activeSwap = placesOf(device).contains(QStringLiteral("[SWAP]"));
  QString role;
  if (isEfiSystemPartition(device, fsType, mountPoint)) {
    role = QStringLiteral("EFI");
  } else if (activeSwap || fsType == QLatin1String("swap")) {
    role = QStringLiteral("Swap");
  }
  volume.insert(QStringLiteral("role"), role);
  volume.insert(QStringLiteral("isSystemVolume"), !role.isEmpty());
  volume.insert(QStringLiteral("swapActive"), activeSwap);
}

QVariantMap volumeMap(const QJsonObject& device, const DiskContext& disk) {
  const QString mountPoint = mountPointOf(device, disk.mounts);
  QString name = text(device, "label");
  if (name.isEmpty()) name = text(device, "partlabel");
  if (name.isEmpty()) name = text(device, "name");
  QString fsType = text(device, "fstype");
  if (fsType.isEmpty() && !mountPoint.isEmpty()) fsType = mountedType(disk.mounts, mountPoint);
  QVariantMap volume{
      {QStringLiteral("deviceNode"), text(device, "path")},
      {QStringLiteral("name"), name},
      {QStringLiteral("mountPoint"), mountPoint},
      {QStringLiteral("isMounted"), !mountPoint.isEmpty()},
      // The system runs from it: never offered for unmounting.
      {QStringLiteral("isBootVolume"), mountPoint == QLatin1String("/")},
      {QStringLiteral("format"), fsType.isEmpty() ? QStringLiteral("Unknown") : fsType},
      {QStringLiteral("totalSize"), number(device, "size")},
      {QStringLiteral("usedSize"), qint64(0)},
      {QStringLiteral("freeSize"), qint64(0)},
      {QStringLiteral("isEncrypted"),
       fsType == QLatin1String("crypto_LUKS") || text(device, "type") == QLatin1String("crypt")},
      {QStringLiteral("isReadOnly"), flag(device, "ro")},
      {QStringLiteral("uuid"), text(device, "uuid")},
      {QStringLiteral("ejectable"), disk.ejectable},
      // Linux has no free-space wipe of its own: the page says so before offering one.
      {QStringLiteral("canWipeFreeSpace"), false}};
  applyRole(volume, device, fsType);
  applyUsage(volume, disk.usage);
  return volume;
}

void collectVolumes(const QJsonArray& children, const DiskContext& disk, QVariantList& volumes) {
  for (const QJsonValue& child : children) {
    const QJsonObject device = child.toObject();
    if (text(device, "path").isEmpty()) continue;
    volumes.append(volumeMap(device, disk));
    collectVolumes(device.value(QLatin1String("children")).toArray(), disk, volumes);
  }
}

bool removable(const QJsonObject& device) {
  return text(device, "tran").toLower() == QLatin1String("usb") || flag(device, "rm") ||
         flag(device, "hotplug");
}

QString diskType(const QJsonObject& device) {
  const QString transport = text(device, "tran").toLower();
  if (transport == QLatin1String("nvme") ||
      text(device, "name").startsWith(QLatin1String("nvme"))) {
    return QStringLiteral("nvme");
  }
  if (removable(device)) return QStringLiteral("external");
  return flag(device, "rota") ? QStringLiteral("hdd") : QStringLiteral("ssd");
}

// A mount-table field with its octal escapes (a blank is written as backslash 040) decoded.
QString unescapedMountField(const QByteArray& field) {
  QByteArray plain;
  for (qsizetype at = 0; at < field.size(); ++at) {
    const QByteArray digits = field.mid(at + 1, 3);
    bool octal = field.at(at) == '\\' && digits.size() == 3;
    for (const char digit : digits) octal = octal && digit >= '0' && digit <= '7';
    if (!octal) {
      plain.append(field.at(at));
      continue;
    }
    plain.append(static_cast<char>(digits.toInt(nullptr, 8)));
    at += 3;
  }
  return QString::fromUtf8(plain);
}

bool isListedDisk(const QJsonObject& device) {
  const QString name = text(device, "name");
  if (text(device, "path").isEmpty() || number(device, "size") <= 0) return false;
  if (text(device, "type") == QLatin1String("loop")) return false;
  return !name.startsWith(QLatin1String("zram")) && !name.startsWith(QLatin1String("ram"));
}

}  // namespace

QVariantList parseLsblkDisks(const QByteArray& json, const UsageReader& usage,
                             const QList<MountEntry>& mounts) {
  const QJsonArray devices =
      QJsonDocument::fromJson(json).object().value(QLatin1String("blockdevices")).toArray();
  QVariantList disks;
  for (const QJsonValue& entry : devices) {
    const QJsonObject device = entry.toObject();
    if (!isListedDisk(device)) continue;
    const DiskContext disk{usage, mounts, removable(device)};
    QVariantList volumes;
    if (!text(device, "fstype").isEmpty() || !mountPointOf(device, mounts).isEmpty()) {
      volumes.append(volumeMap(device, disk));
    }
    collectVolumes(device.value(QLatin1String("children")).toArray(), disk, volumes);
    const QString model = text(device, "model");
    disks.append(
        QVariantMap{{QStringLiteral("deviceNode"), text(device, "path")},
                    {QStringLiteral("name"), model.isEmpty() ? text(device, "name") : model},
                    {QStringLiteral("size"), number(device, "size")},
                    {QStringLiteral("type"), diskType(device)},
                    {QStringLiteral("protocol"), text(device, "tran")},
                    {QStringLiteral("volumes"), volumes}});
  }
  return disks;
}

QList<MountEntry> parseMountInfo(const QByteArray& mountInfo) {
  QList<MountEntry> mounts;
  for (const QByteArray& line : mountInfo.split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    const qsizetype separator = fields.indexOf("-");
    if (separator < 6 || separator + 1 >= fields.size()) continue;
    mounts.append({unescapedMountField(fields.at(3)), unescapedMountField(fields.at(4)),
                   QString::fromUtf8(fields.at(separator + 1))});
  }
  return mounts;
}

QString mountedType(const QList<MountEntry>& mounts, const QString& mountPoint) {
  for (auto mount = mounts.crbegin(); mount != mounts.crend(); ++mount) {
    if (mount->mountPoint == mountPoint) return mount->fsType;
  }
  return QString();
}

QByteArray readMountTable() {
  QFile table(QStringLiteral("/proc/self/mountinfo"));
  if (!table.open(QIODevice::ReadOnly)) return {};
  return table.readAll();
}

QVariantMap parseLsblkDeviceInfo(const QByteArray& json) {
  const QJsonArray devices =
      QJsonDocument::fromJson(json).object().value(QLatin1String("blockdevices")).toArray();
  if (devices.isEmpty()) return {};
  QVariantMap info = devices.first().toObject().toVariantMap();
  info.remove(QStringLiteral("children"));
  return info;
}

DiskListing LinuxDiskSource::readDisks() {
  if (lsblk_.isEmpty()) return DiskListing::failed(commandNotFoundResult(QStringLiteral("lsblk")));
  const CommandOutput output =
      runner_.run(lsblk_,
                  {QStringLiteral("-J"), QStringLiteral("-b"), QStringLiteral("-o"),
                   QString::fromLatin1(kLsblkColumns)},
                  std::nullopt, lsblkDeadline_);
  if (output.timedOut || !output.started || output.crashed || output.exitCode != 0) {
    return DiskListing::failed(resultFromCommand(output));
  }
  return {parseLsblkDisks(output.standardOutput, usage_,
                          parseMountInfo(mountTable_ ? mountTable_() : QByteArray())),
          {}};
}

QVariantList LinuxDiskSource::listDisks() { return readDisks().disks; }

QVariantMap LinuxDiskSource::volumeInfo(const QString& deviceNode) {
  if (lsblk_.isEmpty()) return {};
  const CommandOutput output = runner_.run(
      lsblk_, {QStringLiteral("-J"), QStringLiteral("-b"), QStringLiteral("-O"), deviceNode},
      std::nullopt, lsblkDeadline_);
  if (!output.started || output.exitCode != 0) return {};
  return parseLsblkDeviceInfo(output.standardOutput);
}

QVariantMap LinuxDiskSource::udisks(const QString& verb, const QString& deviceNode) {
  if (udisksctl_.isEmpty()) return notAvailableResult();
  const std::chrono::milliseconds limit =
      verb == QLatin1String("power-off") ? deadline::kUdisksctlPowerOff : deadline::kUdisksctl;
  return resultFromCommand(
      runner_.run(udisksctl_, {verb, QStringLiteral("-b"), deviceNode}, std::nullopt, limit));
}

QVariantMap LinuxDiskSource::mount(const QString& deviceNode) {
  return udisks(QStringLiteral("mount"), deviceNode);
}

QVariantMap LinuxDiskSource::unmount(const QString& deviceNode) {
  return udisks(QStringLiteral("unmount"), deviceNode);
}

QVariantMap LinuxDiskSource::eject(const QString& deviceNode) {
  if (udisksctl_.isEmpty()) return notAvailableResult();
  const QVariantMap disk = listedDiskHolding(listDisks(), deviceNode);
  if (disk.isEmpty()) return invalidArgumentsResult(QStringLiteral("Unknown deviceNode"));
  // Powering a disk off under a mounted file system loses what is not yet written: every
  // volume of the disk is unmounted first, the innermost first, and a volume that stays
  // mounted keeps the disk powered.
  const QVariantList volumes = disk.value(QStringLiteral("volumes")).toList();
  for (auto volume = volumes.crbegin(); volume != volumes.crend(); ++volume) {
    const QVariantMap map = volume->toMap();
    if (!map.value(QStringLiteral("isMounted")).toBool()) continue;
    const QVariantMap unmounted =
        udisks(QStringLiteral("unmount"), map.value(QStringLiteral("deviceNode")).toString());
    if (!unmounted.value(QStringLiteral("success")).toBool()) return unmounted;
  }
  return udisks(QStringLiteral("power-off"), disk.value(QStringLiteral("deviceNode")).toString());
}

QVariantMap LinuxDiskSource::wipeFreeSpace(const QString&, qint64) { return notAvailableResult(); }

}  // namespace zt::host
