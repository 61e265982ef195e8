#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "core/records/activity_entry.h"
#include "features/dashboard/models/dashboard_finding.h"
#include "features/dashboard/presenters/dashboard_context.h"
#include "features/dashboard/state/smart_scan_state.h"

namespace zt::app::dashboard {

// Which face the header and the systems poll show.
enum class DashboardMode { first, scanning, after };
DashboardMode dashboardModeOf(const SmartScanState& state);
QString modeName(DashboardMode mode);

// One choice of the depth drop-down.
struct DepthChoice {
  Q_GADGET
  QML_VALUE_TYPE(depthChoice)
  Q_PROPERTY(int value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)

 public:
  int value = 0;
  QString label;
  bool operator==(const DepthChoice&) const = default;
};

// The header: title, sub-line and buttons by mode.
struct DashboardHeaderView {
  Q_GADGET
  QML_VALUE_TYPE(dashboardHeaderView)
  // "first", "scanning" or "after".
  Q_PROPERTY(QString mode MEMBER mode)
  // How the title is drawn: "text", "stopped" (info glyph), "clear" (good glyph) or "count"
  // (a count-up of `count` worded through verdict()).
  Q_PROPERTY(QString titleKind MEMBER titleKind)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(int count MEMBER count)
  Q_PROPERTY(QString sub MEMBER sub)
  // The run button ("Run Smart Scan" or "Scan again") and the stop button.
  Q_PROPERTY(QString runLabel MEMBER runLabel)
  Q_PROPERTY(QString stopLabel MEMBER stopLabel)
  Q_PROPERTY(bool stopEnabled MEMBER stopEnabled)
  Q_PROPERTY(QList<zt::app::dashboard::DepthChoice> depths MEMBER depths)
  Q_PROPERTY(int depth MEMBER depth)
  Q_PROPERTY(QString depthLabel MEMBER depthLabel)

 public:
  QString mode;
  QString titleKind;
  QString title;
  int count = 0;
  QString sub;
  QString runLabel;
  QString stopLabel;
  bool stopEnabled = true;
  QList<DepthChoice> depths;
  int depth = 1;
  QString depthLabel;
};

DashboardHeaderView dashboardHeaderView(const SmartScanState& scan,
                                        const SeverityBreakdown& breakdown, ScanDepth depth,
                                        const QList<records::ActivityEntry>& activity,
                                        const DashboardContext& context);

// Bytes cleaned after `since`, by the clean entries of the activity log.
qint64 cleanedSince(const QList<records::ActivityEntry>& activity, const QDateTime& since);

}  // namespace zt::app::dashboard
