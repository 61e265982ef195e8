#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "core/records/activity_entry.h"
#include "features/cleaner/presenters/scan_preset_items.h"
#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/state/scan_state.h"

namespace zt::app::cleaner {

// Before any result: the three depths as cards, the scan panel and the foot line.
struct JunkIdleView {
  Q_GADGET
  QML_VALUE_TYPE(junkIdleView)
  Q_PROPERTY(QList<zt::app::cleaner::ScanPresetItem> presets MEMBER presets)
  Q_PROPERTY(QString scanTitle MEMBER scanTitle)
  Q_PROPERTY(QString scanDescription MEMBER scanDescription)
  Q_PROPERTY(QString scanButton MEMBER scanButton)
  // The last scan failed: the panel reads as an error, with its reason.
  Q_PROPERTY(bool error MEMBER error)
  // The last clean and what the chosen depth leaves out.
  Q_PROPERTY(QString footLine MEMBER footLine)

 public:
  QList<ScanPresetItem> presets;
  QString scanTitle;
  QString scanDescription;
  QString scanButton;
  bool error = false;
  QString footLine;
};

JunkIdleView junkIdleView(const ScanState& scan, const QList<records::ActivityEntry>& activity,
                          const ViewContext& context);
// "Last clean · Dec 15 · 2.0 KB returned · Left out at this depth: …".
QString idleFootLine(ScanPreset preset, const QList<records::ActivityEntry>& activity,
                     const ViewContext& context);

}  // namespace zt::app::cleaner
