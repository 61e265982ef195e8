#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

enum class SmartHealth { healthy, warning, critical, unknown };
enum class SmartAttributeStatus { ok, warning, critical };

struct SmartAttribute {
  int id = 0;
  QString name;
  int current = 0;
  int worst = 0;
  int threshold = 0;
  QString rawValue;
  SmartAttributeStatus status = SmartAttributeStatus::ok;
  bool operator==(const SmartAttribute&) const = default;
};

struct SmartDriveInfo {
  QString model;
  QString serial;
  QString firmware;
  QString interfaceName;
  qint64 capacityBytes = 0;
  std::optional<double> temperatureCelsius;
  SmartHealth health = SmartHealth::healthy;
  QList<SmartAttribute> attributes;
  QString devicePath;
  bool operator==(const SmartDriveInfo&) const = default;
};

enum class SmartError {
  unsupported,
  scanFailed,
  noDrivesMac,
  queryFailed,
  noInfo,
  parseFailed,
  noDrives,
  lsblkFailed,
  lsblkParse,
  enumerateFailed,
  noDrivesLinux
};

struct SmartState {
  bool isLoading = false;
  QList<SmartDriveInfo> drives;
  int selectedDriveIndex = 0;
  std::optional<SmartError> error;
  std::optional<QString> errorDetail;
  bool operator==(const SmartState&) const = default;

  std::optional<SmartDriveInfo> selectedDrive() const;
  std::optional<QString> errorText(const AppLocalizations& l10n) const;
};

// Decimal sizes: "1,000,204,886,016 bytes", "500.28 GB", "2 TB"; 0 for anything else.
qint64 parseCapacity(const QString& text);
// One entry of the system profiler's NVMe or Serial ATA report; a member that is not a
// text throws.
SmartDriveInfo parseNvmeDrive(const QJsonObject& entry);
SmartDriveInfo parseSataDrive(const QJsonObject& entry);
// The NVMe controllers' temperature, percentage used and available spare, applied to every
// NVMe drive.
void enrichWithIoreg(QList<SmartDriveInfo>& drives, const QString& listing);
// Whether smartctl's exit status leaves its report worth reading: 0, 4 (a command to the
// disk failed) and any status that says the disk is failing.
bool smartctlReportUsable(int exitCode);
// The drive after smartctl's report: the model, serial number and firmware it names, its
// health and attributes; a status that says the disk is failing makes it critical whatever
// the report holds.
SmartDriveInfo parseSmartctlOutput(const SmartDriveInfo& drive, const QString& output,
                                   int exitCode = 0);
SmartDriveInfo enrichWithDiskutil(const SmartDriveInfo& drive, const QString& output);
// lsblk's JSON listing ("lsblk -J -b -d -o NAME,TYPE,MODEL,SERIAL,REV,SIZE,TRAN"): the
// whole disks, RAM disks left out, each of unknown health; throws on output that is not
// such a listing.
QList<SmartDriveInfo> parseLsblkDrives(const QString& json);

// The key of a health for the drive-health colour ("healthy", "warning", "critical").
QString smartHealthKey(SmartHealth health);

}  // namespace zt::app::tools
