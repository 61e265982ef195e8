#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <optional>

#include "features/files/models/treemap_layout.h"
#include "features/files/presenters/treemap_source.h"

namespace zt::app::files {

// The squarified treemap of the source's node, painted in C++: one cell per child, a
// file in its class colour, a folder in its dominant class's (or the fallback), the
// hovered cell brighter with an outline. The layout is made once per node and size;
// hovering repaints from it. Reports taps, secondary taps and hover changes by path.
class DiskTreemap : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(zt::app::files::TreemapSource* source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(bool dark MEMBER dark_ NOTIFY styleChanged)
  // The surface behind the map; fills are blended onto it for the label colour.
  Q_PROPERTY(QColor background MEMBER background_ NOTIFY styleChanged)
  // A folder without typed files below it.
  Q_PROPERTY(QColor folderFallback MEMBER folderFallback_ NOTIFY styleChanged)
  Q_PROPERTY(QColor hoverOutline MEMBER hoverOutline_ NOTIFY styleChanged)
  Q_PROPERTY(QString labelFamily MEMBER labelFamily_ NOTIFY styleChanged)
  // The number of cells drawn.
  Q_PROPERTY(int cellCount READ cellCount NOTIFY laidOut)

 public:
  explicit DiskTreemap(QQuickItem* parent = nullptr);

  TreemapSource* source() const { return source_; }
  void setSource(TreemapSource* source);
  int cellCount() const { return static_cast<int>(cells_.size()); }
  void paint(QPainter* painter) override;

  // The path of the cell at a point of the item, empty for none.
  Q_INVOKABLE QString pathAt(double x, double y) const;
  // The middle of the cell with the path, for tests and the keyboard.
  Q_INVOKABLE QPointF centreOf(const QString& path) const;

 signals:
  void sourceChanged();
  void styleChanged();
  void laidOut();
  void tapped(const QString& path);
  void menuRequested(const QString& path, double x, double y);
  void hovered(const QString& path);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  struct Cell {
    QRectF rect;
    DiskNodeData node;
    QColor fill;
  };
  void relayout();
  void setHover(const QString& path);
  QColor fillOf(const DiskNodeData& node) const;
  void drawCell(QPainter& painter, const Cell& cell) const;

  QPointer<TreemapSource> source_;
  QList<Cell> cells_;
  QString hoveredPath_;
  bool dark_ = true;
  QColor background_, folderFallback_, hoverOutline_;
  QString labelFamily_;
};

}  // namespace zt::app::files
