#include "features/files/models/disk_volumes.h"

#include <QStringList>

#include "core/native/platform_error.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::files {

namespace {

using native::ChannelTypeError;

[[noreturn]] void wrongType(const QString& key) {
  throw ChannelTypeError(QStringLiteral("wrong type for \"") + key + QLatin1Char('"'));
}

bool present(const QVariantMap& map, const QString& key) {
  const auto found = map.constFind(key);
  return found != map.constEnd() && found->isValid() && !found->isNull();
}

std::optional<QString> textOf(const QVariantMap& map, const QString& key) {
  if (!present(map, key)) return std::nullopt;
  const QVariant& value = map.value(key);
  if (value.typeId() != QMetaType::QString) wrongType(key);
  return value.toString();
}

QString textOr(const QVariantMap& map, const QString& key, const QString& fallback = {}) {
  return textOf(map, key).value_or(fallback);
}

std::optional<QString> nonEmpty(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  return text;
}

qint64 integerOr(const QVariantMap& map, const QString& key, qint64 fallback = 0) {
  if (!present(map, key)) return fallback;
  const QVariant& value = map.value(key);
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return value.toLongLong();
    default:
      wrongType(key);
  }
}

bool boolOr(const QVariantMap& map, const QString& key, bool fallback) {
  if (!present(map, key)) return fallback;
  const QVariant& value = map.value(key);
  if (value.typeId() != QMetaType::Bool) wrongType(key);
  return value.toBool();
}

bool roleIn(const std::optional<QString>& role, const QStringList& roles) {
  return role && roles.contains(role->toLower());
}

}  // namespace

int wipeLevelNumber(WipeLevel level) { return static_cast<int>(level); }

bool Volume::isSystemRole() const {
  return roleIn(role, {QStringLiteral("preboot"), QStringLiteral("recovery"), QStringLiteral("vm"),
                       QStringLiteral("efi"), QStringLiteral("swap")});
}

bool Volume::isSwap() const { return roleIn(role, {QStringLiteral("swap")}); }

bool Volume::isEfi() const { return roleIn(role, {QStringLiteral("efi")}); }

VolumeFormat volumeFormatOf(const QString& format, bool encrypted) {
  const QString lower = format.toLower();
  if (lower.contains(QLatin1String("apfs"))) {
    return encrypted ? VolumeFormat::apfsEncrypted : VolumeFormat::apfs;
  }
  if (lower.contains(QLatin1String("hfs"))) return VolumeFormat::hfsPlus;
  if (lower.contains(QLatin1String("exfat"))) return VolumeFormat::exFAT;
  if (lower.contains(QLatin1String("fat"))) return VolumeFormat::fat32;
  if (lower.contains(QLatin1String("ntfs"))) return VolumeFormat::ntfs;
  return VolumeFormat::other;
}

Volume Volume::fromMap(const QVariantMap& map) {
  Volume volume;
  volume.deviceNode = textOr(map, QStringLiteral("deviceNode"));
  volume.name = textOf(map, QStringLiteral("name"));
  const QString mountPoint = textOr(map, QStringLiteral("mountPoint"));
  volume.mountPoint = nonEmpty(mountPoint);
  volume.isEncrypted = boolOr(map, QStringLiteral("isEncrypted"), false);
  const QString format = textOr(map, QStringLiteral("format"));
  volume.format = volumeFormatOf(format, volume.isEncrypted);
  if (volume.format == VolumeFormat::other && format != QLatin1String("Unknown")) {
    volume.otherFormat = nonEmpty(format);
  }
  volume.role = nonEmpty(textOr(map, QStringLiteral("role")));
  volume.totalSize = integerOr(map, QStringLiteral("totalSize"));
  volume.usedSize = integerOr(map, QStringLiteral("usedSize"));
  volume.freeSize = integerOr(map, QStringLiteral("freeSize"));
  volume.isMounted = boolOr(map, QStringLiteral("isMounted"), false);
  volume.uuid = textOf(map, QStringLiteral("uuid"));
  volume.isBootVolume =
      boolOr(map, QStringLiteral("isBootVolume"), mountPoint == QLatin1String("/"));
  volume.isSystemVolume =
      boolOr(map, QStringLiteral("isSystemVolume"),
             roleIn(volume.role, {QStringLiteral("preboot"), QStringLiteral("recovery"),
                                  QStringLiteral("vm"), QStringLiteral("system")}));
  volume.ejectable = boolOr(map, QStringLiteral("ejectable"), false);
  volume.canWipeFreeSpace = boolOr(map, QStringLiteral("canWipeFreeSpace"), true);
  volume.swapActive = boolOr(map, QStringLiteral("swapActive"), false);
  volume.usageKnown = boolOr(map, QStringLiteral("usageKnown"), true);
  return volume;
}

PhysicalDisk PhysicalDisk::fromMap(const QVariantMap& map) {
  PhysicalDisk disk;
  disk.deviceNode = textOr(map, QStringLiteral("deviceNode"));
  disk.name = textOr(map, QStringLiteral("name"));
  disk.size = integerOr(map, QStringLiteral("size"));
  disk.protocol = textOr(map, QStringLiteral("protocol"));
  disk.isInternal =
      textOr(map, QStringLiteral("type"), QStringLiteral("ssd")).toLower() != u"external";
  if (present(map, QStringLiteral("volumes"))) {
    const QVariant& volumes = map.value(QStringLiteral("volumes"));
    if (volumes.typeId() != QMetaType::QVariantList) wrongType(QStringLiteral("volumes"));
    for (const QVariant& volume : volumes.toList()) {
      if (volume.typeId() != QMetaType::QVariantMap) wrongType(QStringLiteral("volumes"));
      disk.volumes.append(Volume::fromMap(volume.toMap()));
    }
  }
  return disk;
}

QString volumeFormatName(const AppLocalizations& l10n, VolumeFormat format) {
  switch (format) {
    case VolumeFormat::apfs:
      return QStringLiteral("APFS");
    case VolumeFormat::apfsEncrypted:
      return QStringLiteral("APFS (") + l10n.files_volEncrypted() + QLatin1Char(')');
    case VolumeFormat::hfsPlus:
      return QStringLiteral("HFS+");
    case VolumeFormat::exFAT:
      return QStringLiteral("ExFAT");
    case VolumeFormat::fat32:
      return QStringLiteral("FAT32");
    case VolumeFormat::ntfs:
      return QStringLiteral("NTFS");
    case VolumeFormat::other:
      break;
  }
  return l10n.files_formatOther();
}

QString volumeRoleText(const AppLocalizations& l10n, const QString& role) {
  const QString lower = role.trimmed().toLower();
  if (lower == u"system") return l10n.dash_phaseSystem();
  if (lower == u"data") return l10n.diskResult_roleData();
  return role;
}

std::optional<QString> volumeRoleHint(const AppLocalizations& l10n,
                                      const std::optional<QString>& role) {
  if (!role) return std::nullopt;
  const QString lower = role->toLower();
  if (lower == u"preboot") return l10n.files_roleHintPreboot();
  if (lower == u"recovery") return l10n.files_roleHintRecovery();
  if (lower == u"vm") return l10n.files_roleHintVm();
  if (lower == u"efi") return l10n.files_roleHintEfi();
  if (lower == u"update") return l10n.files_roleHintUpdate();
  if (lower == u"system") return l10n.files_roleHintSystem();
  if (lower == u"data") return l10n.files_roleHintData();
  return std::nullopt;
}

QString diskSizeLine(const AppLocalizations& l10n, const PhysicalDisk& disk) {
  QStringList parts{formatBytes(disk.size)};
  const QString protocol = disk.protocol.trimmed();
  if (protocol == u"Unknown") {
    parts.append(l10n.common_unknown());
  } else if (!protocol.isEmpty()) {
    parts.append(protocol);
  }
  return parts.join(QStringLiteral(" · "));
}

}  // namespace zt::app::files
