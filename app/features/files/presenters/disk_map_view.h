#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

#include "features/files/state/disk_map_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// One breadcrumb after the root: an opened folder; the last is the one on screen.
struct DiskMapCrumb {
  Q_GADGET
  QML_VALUE_TYPE(diskMapCrumb)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString accessibleName MEMBER accessibleName)
  Q_PROPERTY(int index MEMBER index)
  Q_PROPERTY(bool last MEMBER last)

 public:
  QString label;
  QString accessibleName;
  int index = 0;
  bool last = false;
  bool operator==(const DiskMapCrumb&) const = default;
};

// One chip of the file-type legend.
struct LegendChip {
  Q_GADGET
  QML_VALUE_TYPE(legendChip)
  Q_PROPERTY(QColor darkColor MEMBER darkColor)
  Q_PROPERTY(QColor lightColor MEMBER lightColor)
  Q_PROPERTY(QString label MEMBER label)

 public:
  QColor darkColor;
  QColor lightColor;
  QString label;  // the class label, with its share when there is one
  bool operator==(const LegendChip&) const = default;
};

// The disk map tab as the state stands.
struct DiskMapView {
  Q_GADGET
  QML_VALUE_TYPE(diskMapView)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString pathLabel MEMBER pathLabel)
  Q_PROPERTY(QString pathHint MEMBER pathHint)
  Q_PROPERTY(bool scanning MEMBER scanning)
  Q_PROPERTY(QString scanLabel MEMBER scanLabel)
  Q_PROPERTY(QString stopLabel MEMBER stopLabel)
  Q_PROPERTY(QString scanningText MEMBER scanningText)
  Q_PROPERTY(bool showError MEMBER showError)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(bool showMap MEMBER showMap)
  Q_PROPERTY(bool showEmpty MEMBER showEmpty)
  Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
  Q_PROPERTY(QString emptyHint MEMBER emptyHint)
  Q_PROPERTY(QString headerName MEMBER headerName)
  Q_PROPERTY(QString headerSize MEMBER headerSize)
  Q_PROPERTY(QString headerCount MEMBER headerCount)
  Q_PROPERTY(QString notesText MEMBER notesText)
  Q_PROPERTY(QString treemapLabel MEMBER treemapLabel)
  Q_PROPERTY(bool showCrumbs MEMBER showCrumbs)
  Q_PROPERTY(QString backLabel MEMBER backLabel)
  Q_PROPERTY(QString rootCrumb MEMBER rootCrumb)
  Q_PROPERTY(QString rootCrumbName MEMBER rootCrumbName)
  Q_PROPERTY(QList<zt::app::files::DiskMapCrumb> crumbs MEMBER crumbs)
  Q_PROPERTY(bool showLegend MEMBER showLegend)
  Q_PROPERTY(QList<zt::app::files::LegendChip> legend MEMBER legend)

 public:
  QString path, pathLabel, pathHint;
  bool scanning = false;
  QString scanLabel, stopLabel, scanningText;
  bool showError = false;
  QString errorText;
  bool showMap = false;
  bool showEmpty = false;
  QString emptyTitle, emptyHint;
  QString headerName, headerSize, headerCount, treemapLabel;
  QString notesText;  // what the scan left out; empty when nothing
  bool showCrumbs = false;
  QString backLabel, rootCrumb, rootCrumbName;
  QList<DiskMapCrumb> crumbs;
  bool showLegend = false;
  QList<LegendChip> legend;
};

DiskMapView diskMapView(const DiskMapState& state, const AppLocalizations& l);

// The legend: nine chips without shares when there are none, otherwise the classes with
// a share above 0, each with its share to one decimal.
QList<LegendChip> legendChips(const std::optional<QMap<int, double>>& shares,
                              const AppLocalizations& l);

// A cell's name: a bucket's file count, else the node's name on one line (a line break or
// another control character in it written as an escape, as every name of the page is).
QString cellName(const DiskNodeData& node, const AppLocalizations& l);
// The line under the map for the hovered cell: name · size · files.
QString hoverLine(const DiskNodeData& node, const AppLocalizations& l);

// The cell menu of one cell: reveal always; copy and move to the Trash except for a
// bucket, the move disabled with the reason when the cell is refused.
struct DiskMapCellMenu {
  Q_GADGET
  QML_VALUE_TYPE(diskMapCellMenu)
  Q_PROPERTY(QString revealLabel MEMBER revealLabel)
  Q_PROPERTY(bool showCopyAndTrash MEMBER showCopyAndTrash)
  Q_PROPERTY(QString copyLabel MEMBER copyLabel)
  Q_PROPERTY(QString trashLabel MEMBER trashLabel)
  Q_PROPERTY(bool trashEnabled MEMBER trashEnabled)
  Q_PROPERTY(QString refusalText MEMBER refusalText)

 public:
  QString revealLabel;
  bool showCopyAndTrash = false;
  QString copyLabel, trashLabel;
  bool trashEnabled = false;
  QString refusalText;
};

DiskMapCellMenu diskMapCellMenu(const DiskNodeData& node, const std::optional<QString>& refusal,
                                const AppLocalizations& l, const QString& platform);

}  // namespace zt::app::files
