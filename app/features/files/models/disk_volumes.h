#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

enum class VolumeFormat { apfs, apfsEncrypted, hfsPlus, exFAT, fat32, ntfs, other };

// The free-space wipe levels, in the order the tab lists them.
enum class WipeLevel { zeroFill, randomFill, dod, gutmann };
// The number the host receives for a level: 0 zero fill, 1 random fill, 2 DoD, 3 Gutmann.
int wipeLevelNumber(WipeLevel level);

// One volume as the host lists it.
struct Volume {
  QString deviceNode;
  std::optional<QString> name;
  std::optional<QString> mountPoint;  // never empty
  VolumeFormat format = VolumeFormat::other;
  // The host's name of a file system outside the families above ("ext4", "btrfs").
  std::optional<QString> otherFormat;
  std::optional<QString> role;  // the host's text, never empty
  qint64 totalSize = 0;
  qint64 usedSize = 0;
  qint64 freeSize = 0;
  bool isMounted = false;
  bool isEncrypted = false;
  std::optional<QString> uuid;
  bool isBootVolume = false;
  bool isSystemVolume = false;
  bool ejectable = false;
  // The host can overwrite the volume's free space (a platform without such a wipe says so).
  bool canWipeFreeSpace = true;
  // A swap area the system uses now (it is never mounted).
  bool swapActive = false;
  // The host could read the used and free space of the mounted volume.
  bool usageKnown = true;

  // Preboot, recovery, VM, EFI and swap volumes: hidden by default, never picked by itself.
  bool isSystemRole() const;
  // A swap area holds no file system: it is never mounted.
  bool isSwap() const;
  // The firmware's boot partition: small and read at every start, never written to by a
  // speed test.
  bool isEfi() const;
  bool offersMount() const { return !isMounted && !isSwap(); }
  bool offersUnmount() const { return isMounted && !isBootVolume && !isSystemVolume; }
  bool offersSpeedTest() const { return isMounted && !isEfi(); }
  // Reads the host's map; throws ChannelTypeError for a value of the wrong type.
  static Volume fromMap(const QVariantMap& map);
  friend bool operator==(const Volume&, const Volume&) = default;
};

// One physical disk with its volumes.
struct PhysicalDisk {
  QString deviceNode;
  QString name;
  qint64 size = 0;
  QString protocol;
  bool isInternal = true;
  QList<Volume> volumes;

  static PhysicalDisk fromMap(const QVariantMap& map);
  friend bool operator==(const PhysicalDisk&, const PhysicalDisk&) = default;
};

VolumeFormat volumeFormatOf(const QString& format, bool encrypted);

// What the tab shows of a volume and a disk.
QString volumeFormatName(const AppLocalizations& l10n, VolumeFormat format);
QString volumeRoleText(const AppLocalizations& l10n, const QString& role);
std::optional<QString> volumeRoleHint(const AppLocalizations& l10n,
                                      const std::optional<QString>& role);
QString diskSizeLine(const AppLocalizations& l10n, const PhysicalDisk& disk);

}  // namespace zt::app::files
