#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "features/monitor/presenters/monitor_rows.h"
#include "features/monitor/state/battery_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::monitor {

// The page frame: title, the uptime chip, the export button and the tabs, Battery among
// them only while a battery was found.
struct MonitorHeaderView {
  Q_GADGET
  QML_VALUE_TYPE(monitorHeaderView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString uptime MEMBER uptime)
  Q_PROPERTY(QString exportLabel MEMBER exportLabel)
  Q_PROPERTY(bool exporting MEMBER exporting)
  Q_PROPERTY(QList<zt::app::monitor::MonitorTab> tabs MEMBER tabs)
  // The tab keys, in the order above: overview, processes, background, battery, disks.
  Q_PROPERTY(QStringList tabKeys MEMBER tabKeys)

 public:
  QString title;
  QString uptime;
  QString exportLabel;
  bool exporting = false;
  QList<MonitorTab> tabs;
  QStringList tabKeys;
  bool operator==(const MonitorHeaderView&) const = default;
};

MonitorHeaderView monitorHeaderView(const BatteryState& battery,
                                    std::optional<qint64> uptimeSeconds, bool exporting,
                                    const AppLocalizations& l10n);

// The page's accent: a warm tan, lighter on the dark theme.
QColor monitorAccent(bool dark);

}  // namespace zt::app::monitor
