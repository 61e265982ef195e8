#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "features/tools/models/platform_kind.h"
#include "features/tools/models/smart_drive.h"

namespace zt::app::tools {

// An entry of the drive drop-down: its position in the list and its name.
struct SmartDriveChoice {
  Q_GADGET
  QML_VALUE_TYPE(smartDriveChoice)
  Q_PROPERTY(int value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)

 public:
  int value = 0;
  QString label;
  bool operator==(const SmartDriveChoice&) const = default;
};

// A figure of the drive overview as the kit's statistics row reads it; `color` and `icon`
// are undefined for a figure without a status.
struct SmartStatView {
  Q_GADGET
  QML_VALUE_TYPE(smartStatView)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QVariant color MEMBER color)
  Q_PROPERTY(QVariant icon MEMBER icon)

 public:
  QString label;
  QString value;
  QVariant color;
  QVariant icon;
  bool operator==(const SmartStatView&) const = default;
};

// One row of the attribute table; `status` is "ok", "warning" or "critical".
struct SmartAttributeRowView {
  Q_GADGET
  QML_VALUE_TYPE(smartAttributeRowView)
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString current MEMBER current)
  Q_PROPERTY(QString worst MEMBER worst)
  Q_PROPERTY(QString threshold MEMBER threshold)
  Q_PROPERTY(QString raw MEMBER raw)
  Q_PROPERTY(QString status MEMBER status)
  Q_PROPERTY(QString statusText MEMBER statusText)
  Q_PROPERTY(int statusIcon MEMBER statusIcon)

 public:
  QString id;
  QString name;
  QString current;
  QString worst;
  QString threshold;
  QString raw;
  QString status;
  QString statusText;
  int statusIcon = 0;
  bool operator==(const SmartAttributeRowView&) const = default;
};

// The SMART viewer as it stands: the toolbar, which body shows ("loading", "error",
// "noDrive" or "drive") and the selected drive.
struct SmartToolView {
  Q_GADGET
  QML_VALUE_TYPE(smartToolView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(QString refreshLabel MEMBER refreshLabel)
  Q_PROPERTY(QList<zt::app::tools::SmartDriveChoice> choices MEMBER choices)
  Q_PROPERTY(int selected MEMBER selected)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString scanningText MEMBER scanningText)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString retryLabel MEMBER retryLabel)
  Q_PROPERTY(QString noDriveText MEMBER noDriveText)
  Q_PROPERTY(QString healthKey MEMBER healthKey)
  Q_PROPERTY(QString healthText MEMBER healthText)
  Q_PROPERTY(int healthIcon MEMBER healthIcon)
  Q_PROPERTY(QString attributesTitle MEMBER attributesTitle)
  Q_PROPERTY(QStringList columns MEMBER columns)
  Q_PROPERTY(QList<zt::app::tools::SmartAttributeRowView> attributes MEMBER attributes)
  Q_PROPERTY(QString note MEMBER note)

 public:
  QString title;
  bool loading = false;
  QString refreshLabel;
  QList<SmartDriveChoice> choices;  // empty with fewer than two drives
  int selected = 0;
  QString body;
  QString scanningText;
  QString errorText;
  QString retryLabel;
  QString noDriveText;
  QString healthKey;
  QString healthText;
  int healthIcon = 0;
  QString attributesTitle;
  QStringList columns;
  QList<SmartAttributeRowView> attributes;
  QString note;
  bool operator==(const SmartToolView&) const = default;
};

// The status colours the overview's temperature takes.
struct SmartColours {
  QColor warning;
  QColor critical;
};

QString smartDriveName(const SmartDriveInfo& drive, const AppLocalizations& l10n);
QString smartHealthText(SmartHealth health, const AppLocalizations& l10n);
QString smartAttributeStatusText(SmartAttributeStatus status, const AppLocalizations& l10n);
// The command that installs smartctl on the platform ("brew install smartmontools" on macOS).
QString smartInstallCommand(TarvoPlatform platform);
SmartToolView smartToolView(const SmartState& state, TarvoPlatform platform,
                            const AppLocalizations& l10n);
QList<SmartStatView> smartStats(const SmartDriveInfo& drive, const AppLocalizations& l10n,
                                const SmartColours& colours);

}  // namespace zt::app::tools
