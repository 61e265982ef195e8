#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/monitor/presenters/metric_chart_view.h"
#include "features/monitor/presenters/monitor_rows.h"
#include "features/monitor/state/extra_readings_notifier.h"
#include "features/monitor/state/gpu_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::monitor {

// One graphics processor: vendor glyph, name, vendor and its chips (video memory, Metal).
struct GpuCardView {
  Q_GADGET
  QML_VALUE_TYPE(gpuCardView)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString vendor MEMBER vendor)
  Q_PROPERTY(QList<zt::app::monitor::MonitorValueRow> chips MEMBER chips)

 public:
  int glyph = 0;
  QString name;
  QString vendor;
  QList<MonitorValueRow> chips;
  bool operator==(const GpuCardView&) const = default;
};

// The GPU card of the overview: the heading, then a progress indicator, a message (the
// error's text or that there is none), or the processors; below them the live load with
// its last hour.
struct GpuSectionView {
  Q_GADGET
  QML_VALUE_TYPE(gpuSectionView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(QString message MEMBER message)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(QList<zt::app::monitor::GpuCardView> cards MEMBER cards)
  Q_PROPERTY(bool showLoad MEMBER showLoad)
  Q_PROPERTY(zt::app::monitor::MonitorValueRow load MEMBER load)
  Q_PROPERTY(bool showHistory MEMBER showHistory)
  Q_PROPERTY(QString historyCaption MEMBER historyCaption)
  Q_PROPERTY(zt::app::monitor::MetricChartView history MEMBER history)

 public:
  QString title;
  bool loading = true;
  QString message;
  QString count;
  QList<GpuCardView> cards;
  bool showLoad = false;
  MonitorValueRow load;
  bool showHistory = false;
  QString historyCaption;
  MetricChartView history;
  bool operator==(const GpuSectionView&) const = default;
};

GpuSectionView gpuSectionView(const GpuState& gpus, const ExtraReadingsState& extra,
                              const AppLocalizations& l10n);

}  // namespace zt::app::monitor
