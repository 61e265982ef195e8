#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include "features/cleaner/presenters/scan_preset_items.h"
#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/state/scan_state.h"

namespace zt::app::cleaner {

// One tab of the page's tab bar.
struct CleanerTab {
  Q_GADGET
  QML_VALUE_TYPE(cleanerTab)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  // The tab's element key.
  Q_PROPERTY(QString key MEMBER key)

 public:
  int icon = 0;
  QString label;
  QString key;
  bool operator==(const CleanerTab&) const = default;
};

// The page header: title, the tabs, the stop button of a running scan and the depth
// selector, which is locked while a scan runs.
struct CleanerHeaderView {
  Q_GADGET
  QML_VALUE_TYPE(cleanerHeaderView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QList<zt::app::cleaner::CleanerTab> tabs MEMBER tabs)
  Q_PROPERTY(bool showStop MEMBER showStop)
  Q_PROPERTY(bool stopEnabled MEMBER stopEnabled)
  Q_PROPERTY(QString stopLabel MEMBER stopLabel)
  Q_PROPERTY(QList<zt::app::cleaner::ScanPresetItem> presets MEMBER presets)
  // The chosen preset's value.
  Q_PROPERTY(int preset MEMBER preset)
  Q_PROPERTY(bool presetsEnabled MEMBER presetsEnabled)
  // The junk tab shows: the selector is there (else an empty space of its height).
  Q_PROPERTY(bool showPresets MEMBER showPresets)

 public:
  QString title;
  QList<CleanerTab> tabs;
  bool showStop = false;
  bool stopEnabled = false;
  QString stopLabel;
  QList<ScanPresetItem> presets;
  int preset = 0;
  bool presetsEnabled = false;
  bool showPresets = true;
};

// The header over tab `tab` (0 junk, 1 browsers, 2 projects, 3 maintenance): the stop
// button and the preset selector belong to the junk tab.
CleanerHeaderView cleanerHeaderView(const ScanState& scan, int tab, const ViewContext& context);

// The page's accent: a green, lighter on the dark theme.
QColor cleanerAccent(bool dark);

}  // namespace zt::app::cleaner
