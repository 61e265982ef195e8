#include "shared/widgets/painters.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "shared/utils/local_dates.h"

namespace zt::app {

namespace painter_geometry {

double tapeTick(int i, double width) { return std::clamp(i / 20.0 * width, 0.5, width - 0.5); }

double timelineX(const QDateTime& t, const QDateTime& start, const QDateTime& end, double width) {
  const qint64 span = start.secsTo(end);
  if (span < 1) return 0;
  return std::clamp(static_cast<double>(start.secsTo(t)) / static_cast<double>(span) * width, 0.0,
                    width);
}

QList<QList<int>> timelineMarks(const QList<double>& xs, double span) {
  QList<int> order(xs.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return xs[a] < xs[b]; });
  QList<QList<int>> groups;
  for (const int i : order) {
    if (groups.isEmpty() || xs[i] - xs[groups.last().first()] >= span) groups.append(QList<int>());
    groups.last().append(i);
  }
  return groups;
}

Orbits orbitsFor(const QString& s) {
  if (s == QLatin1String("cleaner")) return {24, -8, true};
  if (s == QLatin1String("security")) return {-34, 6, true};
  if (s == QLatin1String("monitor")) return {8, 30, false};
  if (s == QLatin1String("files")) return {-6, -26, true};
  if (s == QLatin1String("network")) return {40, -14, true};
  if (s == QLatin1String("apps")) return {-26, 22, false};
  if (s == QLatin1String("tools")) return {14, -30, true};
  if (s == QLatin1String("settings")) return {0, 18, true};
  return {-18, 12, false};
}

}  // namespace painter_geometry

namespace {
void repaintOnChange(QQuickPaintedItem* item) {
  item->setAntialiasing(true);
  QObject::connect(item, SIGNAL(changed()), item, SLOT(update()));
}
QColor withAlpha(QColor c, double a) {
  c.setAlphaF(static_cast<float>(c.alphaF() * a));
  return c;
}
}  // namespace

RingPainter::RingPainter(QQuickItem* parent) : QQuickPaintedItem(parent) { repaintOnChange(this); }

void RingPainter::paint(QPainter* p) {
  const double s = std::min(width(), height()) / 104.0;
  const QPointF c(width() / 2, height() / 2);
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(QPen(m_tick, 1 * s));
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * M_PI * i / 24 - M_PI / 2;
    p->drawLine(c + QPointF(std::cos(a), std::sin(a)) * 48 * s,
                c + QPointF(std::cos(a), std::sin(a)) * 52 * s);
  }
  const QRectF circle(c.x() - 40 * s, c.y() - 40 * s, 80 * s, 80 * s);
  p->setPen(QPen(m_track, 6 * s));
  p->drawEllipse(circle);
  const double progress = std::clamp(m_progress, 0.0, 1.0);
  if (progress > 0) {
    p->setPen(QPen(m_arc, 6 * s, Qt::SolidLine, Qt::FlatCap));
    p->drawArc(circle, 90 * 16, -static_cast<int>(std::lround(progress * 360 * 16)));
  }
}

GlyphPainter::GlyphPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
  repaintOnChange(this);
}

void GlyphPainter::paint(QPainter* p) {
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(Qt::NoPen);
  p->setBrush(m_color);
  const double w = width(), h = height();
  if (m_state == QLatin1String("good")) {
    p->drawEllipse(QRectF(0, 0, w, h));
  } else if (m_state == QLatin1String("warning")) {
    QPainterPath path;
    path.moveTo(w / 2, 0);
    path.lineTo(w, h);
    path.lineTo(0, h);
    path.closeSubpath();
    p->drawPath(path);
  } else if (m_state == QLatin1String("critical")) {
    p->drawRoundedRect(QRectF(0, 0, w, h), 1.5, 1.5);
  } else {
    p->drawRoundedRect(QRectF(0, h / 2 - 1, w, 2), 1, 1);
  }
}

TapePainter::TapePainter(QQuickItem* parent) : QQuickPaintedItem(parent) { repaintOnChange(this); }

void TapePainter::paint(QPainter* p) {
  const double w = width();
  const double v = std::clamp(m_value, 0.0, 1.0);
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(Qt::NoPen);
  p->setBrush(m_track);
  p->drawRoundedRect(QRectF(0, 0, w, 8), 2, 2);
  if (v > 0) {
    p->setBrush(m_fill);
    p->drawRoundedRect(QRectF(0, 0, v * w, 8), 2, 2);
  }
  if (w < 1) return;
  p->setPen(QPen(m_tick, 1));
  for (int i = 0; i <= 20; ++i) {
    const double x = painter_geometry::tapeTick(i, w);
    p->drawLine(QPointF(x, 11), QPointF(x, i % 5 == 0 ? 18 : 14));
  }
}

TimelinePainter::TimelinePainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
  repaintOnChange(this);
  // The focus targets follow the width.
  connect(this, &QQuickItem::widthChanged, this, &TimelinePainter::changed);
}

double TimelinePainter::xOf(const QDateTime& t) const {
  return painter_geometry::timelineX(t, m_start, m_end, width());
}

QVariantList TimelinePainter::marks() const {
  constexpr double kTarget = 16;  // the focus target's width in the view
  QList<double> xs;
  for (const QVariant& v : m_events) {
    xs << xOf(v.toMap().value(QStringLiteral("at")).toDateTime());
  }
  QVariantList marks;
  for (const QList<int>& group : painter_geometry::timelineMarks(xs, kTarget)) {
    QStringList descriptions;
    for (const int i : group) {
      descriptions << m_events[i].toMap().value(QStringLiteral("description")).toString();
    }
    marks << QVariantMap{{QStringLiteral("x"), xs[group.first()]},
                         {QStringLiteral("description"), descriptions.join(QLatin1Char('\n'))}};
  }
  return marks;
}

void TimelinePainter::label(QPainter* p, const QString& text, QPointF anchor, const QFont& font,
                            const QColor& c, Qt::Alignment align, double maxWidth) const {
  const QFontMetricsF metrics(font);
  const QString shown = maxWidth > 0 ? metrics.elidedText(text, Qt::ElideRight, maxWidth) : text;
  const double w = metrics.horizontalAdvance(shown);
  double x = anchor.x();
  if (align & Qt::AlignRight)
    x -= w;
  else if (align & Qt::AlignHCenter)
    x -= w / 2;
  p->setFont(font);
  p->setPen(c);
  p->drawText(QPointF(x, anchor.y() - metrics.descent()), shown);
}

void TimelinePainter::paint(QPainter* p) {
  const double W = width();
  const double a = xOf(m_now);
  p->setRenderHint(QPainter::Antialiasing);
  QFont mono10(m_mono);
  mono10.setPixelSize(10);
  QFont mono11(m_mono);
  mono11.setPixelSize(11);

  p->setPen(QPen(m_muted, 1));
  p->drawLine(QPointF(0, 50), QPointF(a, 50));
  for (double x = a; x < W; x += 8) p->drawLine(QPointF(x, 50), QPointF(std::min(x + 3, W), 50));

  if (W >= 1 && m_start.isValid() && m_end.isValid()) {
    for (QDate day = m_start.date(); QDateTime(day, QTime(0, 0)) <= m_end; day = day.addDays(1)) {
      const double x = std::clamp(xOf(QDateTime(day, QTime(0, 0))), 0.5, W - 0.5);
      p->setPen(QPen(m_muted, 1));
      if (day.dayOfWeek() == Qt::Monday) {
        p->drawLine(QPointF(x, 44), QPointF(x, 56));
        const QString text =
            m_dayLabels.value(day.toString(Qt::ISODate), weekdayMonthDay(day, QLocale()))
                .toString();
        const Qt::Alignment align =
            x < 40 ? Qt::AlignLeft : (x > W - 40 ? Qt::AlignRight : Qt::AlignHCenter);
        label(p, text, QPointF(x, 80), mono10, m_muted, align, 0);
      } else {
        p->drawLine(QPointF(x, 47), QPointF(x, 53));
      }
    }
  }

  if (m_scanning) p->fillRect(QRectF(a - 1, 44, 14, 12), withAlpha(m_accent, 0.35));

  for (const QVariant& v : m_events) {
    const QVariantMap e = v.toMap();
    const double x = xOf(e.value(QStringLiteral("at")).toDateTime());
    const QString kind = e.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("clean")) {
      p->fillRect(QRectF(x - 4, 46, 8, 8), m_accent);
    } else if (kind == QLatin1String("scan")) {
      p->setPen(Qt::NoPen);
      p->setBrush(m_accent);
      p->drawEllipse(QPointF(x, 50), 4, 4);
    } else {
      p->setBrush(Qt::NoBrush);
      p->setPen(QPen(m_ink, 1.5));
      p->drawEllipse(QPointF(x, 50), 4.5, 4.5);
    }
    const QString figure = e.value(QStringLiteral("figure")).toString();
    if (!figure.isEmpty()) {
      const bool farFromNow = std::abs(x - a) >= 40;
      label(p, figure, QPointF(farFromNow ? x : a - 6, 38), mono11, m_ink,
            farFromNow ? Qt::AlignHCenter : Qt::AlignRight, 0);
    }
  }
  if (m_events.isEmpty() && !m_emptyText.isEmpty()) {
    label(p, m_emptyText, QPointF(a / 2, 38), mono11, m_muted, Qt::AlignHCenter, a);
  }

  p->setPen(QPen(m_ink, 1.5));
  p->drawLine(QPointF(a, 8), QPointF(a, 74));
  QFont bold = mono11;
  bold.setWeight(QFont::Bold);
  label(p, m_nowLabel, QPointF(a - 6, 22), bold, m_ink, Qt::AlignRight, a - 6 > 0 ? a - 6 : W);
}

namespace {

// Draws the orbits into a box of the scene's size at the painter's origin.
void paintOrbits(QPainter* p, const OrbitScene& scene) {
  const painter_geometry::Orbits& o = scene.orbits;
  const double w = scene.size.width();
  const double h = scene.size.height();
  const double u = w / 1100.0;
  const QPointF c(560 * u, 440 * u);
  p->setRenderHint(QPainter::Antialiasing);
  p->setBrush(Qt::NoBrush);
  p->translate(w / 2, h / 2);
  p->rotate(scene.angle);
  p->translate(-w / 2, -h / 2);
  auto ellipse = [&](double tilt, double rx, double ry, double alpha) {
    p->save();
    p->translate(c);
    p->rotate(tilt);
    p->setPen(QPen(withAlpha(scene.color, alpha), 1));
    p->drawEllipse(QPointF(0, 0), rx * u, ry * u);
    p->restore();
  };
  ellipse(o.firstTilt, 460, 170, 0.18);
  ellipse(o.firstTilt, 330, 120, 0.09);
  ellipse(o.secondTilt, 520, 300, 0.09);
  if (o.dot) {
    const double rad = qDegreesToRadians(o.firstTilt);
    p->setPen(QPen(withAlpha(scene.color, 0.18), 1));
    p->drawEllipse(c + QPointF(std::cos(rad), std::sin(rad)) * 460 * u, 6 * u, 6 * u);
  }
}

// Draws the orbits with the software renderer's own painter, into the window's image.
class OrbitRenderNode : public QSGRenderNode {
 public:
  explicit OrbitRenderNode(QQuickWindow* window) : window_(window) {}
  void setScene(const OrbitScene& scene) { scene_ = scene; }

  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(
        window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
    if (painter == nullptr) return;
    // The clip first: it is given in window coordinates.
    if (const QRegion* clip = state->clipRegion(); clip != nullptr && !clip->isEmpty()) {
      painter->setClipRegion(*clip, Qt::ReplaceClip);
    }
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    paintOrbits(painter, scene_);
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return {QPointF(), scene_.size}; }

 private:
  QQuickWindow* window_;
  OrbitScene scene_;
};

bool softwareRenderer(const QQuickWindow* window) {
  return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

}  // namespace

OrbitPainter::OrbitPainter(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &OrbitPainter::changed, this, &QQuickItem::update);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

OrbitScene OrbitPainter::scene() const {
  return {painter_geometry::orbitsFor(m_section), m_color, m_angle, size()};
}

QSGNode* OrbitPainter::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const OrbitScene now = scene();
  if (now.size.isEmpty()) {
    delete old;
    return nullptr;
  }
  if (!softwareRenderer(window())) return textureNode(old, now);
  auto* node = static_cast<OrbitRenderNode*>(old);
  if (node == nullptr) node = new OrbitRenderNode(window());
  node->setScene(now);
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

QSGNode* OrbitPainter::textureNode(QSGNode* old, const OrbitScene& scene) {
  const qreal ratio = window()->effectiveDevicePixelRatio();
  QImage image((scene.size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    paintOrbits(&painter, scene);
  }
  auto* node = static_cast<QSGSimpleTextureNode*>(old);
  if (node == nullptr) {
    node = new QSGSimpleTextureNode();
    node->setOwnsTexture(true);
  }
  node->setTexture(window()->createTextureFromImage(image));
  node->setRect(QRectF(QPointF(), scene.size));
  return node;
}

}  // namespace zt::app
