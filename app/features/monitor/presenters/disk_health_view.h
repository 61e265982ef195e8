#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/monitor/presenters/monitor_rows.h"
#include "features/monitor/state/disk_health_notifier.h"
#include "features/monitor/state/extra_readings_notifier.h"

namespace zt::app {
class AppLocalizations;
// Without its values: moc reads this header (see features/tools/models/platform_kind.h).
enum class TarvoPlatform;
TarvoPlatform currentPlatform();
}  // namespace zt::app

namespace zt::app::monitor {

// One disk's card: kind glyph, name over model, the verdict badge and the chips.
struct DiskCardView {
  Q_GADGET
  QML_VALUE_TYPE(diskCardView)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString model MEMBER model)
  Q_PROPERTY(QString health MEMBER health)
  // The badge's tone: "neutral", "warning" or "error".
  Q_PROPERTY(QString tone MEMBER tone)
  Q_PROPERTY(QList<zt::app::monitor::MonitorValueRow> chips MEMBER chips)
  // Why the health is unknown (smartctl missing or not allowed to read); empty otherwise.
  Q_PROPERTY(QString note MEMBER note)

 public:
  int glyph = 0;
  QString name;
  QString model;
  QString health;
  QString tone;
  QList<MonitorValueRow> chips;
  QString note;
  bool operator==(const DiskCardView&) const = default;
};

// The Disk Health tab: a progress indicator, the error, the empty text, or the note of
// bytes written and the cards.
struct DiskHealthView {
  Q_GADGET
  QML_VALUE_TYPE(diskHealthView)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(bool failed MEMBER failed)
  Q_PROPERTY(QString errorTitle MEMBER errorTitle)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(bool empty MEMBER empty)
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  Q_PROPERTY(bool showWritten MEMBER showWritten)
  Q_PROPERTY(zt::app::monitor::MonitorValueRow written MEMBER written)
  Q_PROPERTY(QList<zt::app::monitor::DiskCardView> disks MEMBER disks)
  Q_PROPERTY(QString toolLinksCaption MEMBER toolLinksCaption)
  Q_PROPERTY(QStringList toolLinks MEMBER toolLinks)

 public:
  bool loading = true;
  bool failed = false;
  QString errorTitle;
  QString errorText;
  bool empty = false;
  QString emptyText;
  bool showWritten = false;
  MonitorValueRow written;
  QList<DiskCardView> disks;
  // The disk and file tools linked below the cards (or the empty text), by key.
  QString toolLinksCaption;
  QStringList toolLinks;
  bool operator==(const DiskHealthView&) const = default;
};

// `platform` words a missing smartctl with the package that provides it there.
DiskHealthView diskHealthView(const DiskHealthState& state, const ExtraReadingsState& extra,
                              const AppLocalizations& l10n,
                              TarvoPlatform platform = currentPlatform());

}  // namespace zt::app::monitor
