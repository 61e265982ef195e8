#include "features/files/views/disk_treemap.h"

#include <QFontMetricsF>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "core/theme/chart_style.h"
#include "features/files/models/disk_tree.h"
#include "features/files/models/file_types.h"
#include "shared/utils/formatters.h"

namespace zt::app::files {

namespace {

constexpr double kFillOpacity = 0.75;
constexpr double kHoverOpacity = 0.9;

QColor blended(const QColor& fill, double opacity, const QColor& background) {
  const auto mix = [opacity](double over, double under) {
    return over * opacity + under * (1.0 - opacity);
  };
  return QColor::fromRgbF(static_cast<float>(mix(fill.redF(), background.redF())),
                          static_cast<float>(mix(fill.greenF(), background.greenF())),
                          static_cast<float>(mix(fill.blueF(), background.blueF())));
}

// The text cut to one line of `width` with "..." when it does not fit.
QString elided(const QFontMetricsF& metrics, const QString& text, double width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  QString cut = text;
  while (!cut.isEmpty() && metrics.horizontalAdvance(cut + QStringLiteral("...")) > width) {
    cut.chop(1);
  }
  return cut + QStringLiteral("...");
}

}  // namespace

DiskTreemap::DiskTreemap(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
  setAcceptHoverEvents(true);
  connect(this, &DiskTreemap::styleChanged, this, [this] { relayout(); });
}

void DiskTreemap::setSource(TreemapSource* source) {
  if (source_ == source) return;
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  if (source_) connect(source_, &TreemapSource::changed, this, &DiskTreemap::relayout);
  relayout();
  emit sourceChanged();
}

void DiskTreemap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) relayout();
}

QColor DiskTreemap::fillOf(const DiskNodeData& node) const {
  if (!node.isDirectory()) return fileTypeColor(node.fileClass(), dark_);
  const std::optional<int> dominant = dominantFileType(node);
  return dominant ? fileTypeColor(*dominant, dark_) : folderFallback_;
}

// A new layout, with each folder's colour worked out once, only for a new node, size or
// theme; hovering repaints from these cells.
void DiskTreemap::relayout() {
  cells_.clear();
  if (source_ && source_->node()) {
    for (const TreemapCell& cell : squarifiedLayout(*source_->node(), size())) {
      cells_.append(Cell{cell.rect, cell.node, fillOf(cell.node)});
    }
  }
  emit laidOut();
  update();
}

void DiskTreemap::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, width(), height()), 8, 8);
  painter->setClipPath(clip);
  painter->fillRect(QRectF(0, 0, width(), height()), background_);
  for (const Cell& cell : cells_) drawCell(*painter, cell);
}

void DiskTreemap::drawCell(QPainter& painter, const Cell& cell) const {
  const QRectF inset = insetCellRect(cell.rect);
  const bool hovered = cell.node.path() == hoveredPath_;
  const double opacity = hovered ? kHoverOpacity : kFillOpacity;
  QColor fill = cell.fill;
  fill.setAlphaF(static_cast<float>(opacity));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(inset, 2, 2);
  if (hovered) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(hoverOutline_, 2));
    painter.drawRoundedRect(inset.adjusted(1, 1, -1, -1), 2, 2);
  }
  const CellLabelStyle style = cellLabelStyle(inset);
  if (!style.shown) return;
  const QColor ink = chart_style::labelOn(blended(cell.fill, opacity, background_));
  QFont font(labelFamily_);
  font.setPixelSize(style.fontSize);
  font.setWeight(QFont::Medium);
  const QFontMetricsF metrics(font);
  const double textWidth = inset.width() - 8;
  const QString label = source_ ? source_->cellLabel(cell.node) : QString();
  painter.setFont(font);
  painter.setPen(ink);
  const QPointF origin(inset.left() + 4, inset.top() + 3 + metrics.ascent());
  painter.drawText(origin, elided(metrics, label, textWidth));
  if (!style.showsSize) return;
  QFont small(labelFamily_);
  small.setPixelSize(9);
  QColor faded = ink;
  faded.setAlphaF(0.7f);
  painter.setFont(small);
  painter.setPen(faded);
  painter.drawText(
      QPointF(origin.x(), origin.y() + metrics.height()),
      elided(QFontMetricsF(small), formatBytes(saturatedToSigned(cell.node.size())), textWidth));
}

QString DiskTreemap::pathAt(double x, double y) const {
  for (auto it = cells_.crbegin(); it != cells_.crend(); ++it) {
    const QRectF& r = it->rect;
    if (r.left() <= x && x < r.right() && r.top() <= y && y < r.bottom()) return it->node.path();
  }
  return {};
}

QPointF DiskTreemap::centreOf(const QString& path) const {
  for (const Cell& cell : cells_) {
    if (cell.node.path() == path) return cell.rect.center();
  }
  return {-1, -1};
}

void DiskTreemap::setHover(const QString& path) {
  if (path == hoveredPath_) return;
  hoveredPath_ = path;
  update();
  emit hovered(path);
}

void DiskTreemap::mousePressEvent(QMouseEvent* event) {
  const QString path = pathAt(event->position().x(), event->position().y());
  if (path.isEmpty()) {
    event->ignore();
    return;
  }
  if (event->button() == Qt::RightButton) {
    emit menuRequested(path, event->position().x(), event->position().y());
  } else {
    emit tapped(path);
  }
  event->accept();
}

void DiskTreemap::hoverMoveEvent(QHoverEvent* event) {
  setHover(pathAt(event->position().x(), event->position().y()));
}

void DiskTreemap::hoverLeaveEvent(QHoverEvent*) { setHover(QString()); }

}  // namespace zt::app::files
