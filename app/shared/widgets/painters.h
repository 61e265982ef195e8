#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QDateTime>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariantList>

namespace zt::app {

// Pure geometry of the painters, kept apart so it can be checked without drawing.
namespace painter_geometry {
// x of tape tick i (0..20) in a tape `width` wide, kept inside 0.5..width-0.5.
double tapeTick(int i, double width);
// Horizontal position of `t` in a timeline from `start` to `end` that is `width` wide.
double timelineX(const QDateTime& t, const QDateTime& start, const QDateTime& end, double width);
// The events at positions `xs` grouped for their focus targets, each `span` wide: an event
// whose target would overlap the first of the group before it joins that group. Each group
// lists its events' indices by position.
QList<QList<int>> timelineMarks(const QList<double>& xs, double span);
struct Orbits {
  double firstTilt;
  double secondTilt;
  bool dot;
};
// Orbit record of a section key (the dashboard's for an unknown key).
Orbits orbitsFor(const QString& section);
}  // namespace painter_geometry

// The progress ring: 24 ticks, a track and the arc of `progress`, scaled by size / 104.
class RingPainter : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double progress MEMBER m_progress NOTIFY changed)
  Q_PROPERTY(QColor arcColor MEMBER m_arc NOTIFY changed)
  Q_PROPERTY(QColor trackColor MEMBER m_track NOTIFY changed)
  Q_PROPERTY(QColor tickColor MEMBER m_tick NOTIFY changed)
 public:
  explicit RingPainter(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
 signals:
  void changed();

 private:
  double m_progress = 0;
  QColor m_arc, m_track, m_tick;
};

// 9 x 9 status mark: "good" circle, "warning" triangle, "critical" square, "idle" bar.
class GlyphPainter : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString state MEMBER m_state NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
 public:
  explicit GlyphPainter(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
 signals:
  void changed();

 private:
  QString m_state = QStringLiteral("idle");
  QColor m_color;
};

// The measuring tape: track, fill and 21 ticks.
class TapePainter : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double value MEMBER m_value NOTIFY changed)
  Q_PROPERTY(QColor fillColor MEMBER m_fill NOTIFY changed)
  Q_PROPERTY(QColor trackColor MEMBER m_track NOTIFY changed)
  Q_PROPERTY(QColor tickColor MEMBER m_tick NOTIFY changed)
 public:
  explicit TapePainter(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
 signals:
  void changed();

 private:
  double m_value = 0;
  QColor m_fill, m_track, m_tick;
};

// The two-week timeline of scans, cleans and the next planned scan.
class TimelinePainter : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QDateTime windowStart MEMBER m_start NOTIFY changed)
  Q_PROPERTY(QDateTime windowEnd MEMBER m_end NOTIFY changed)
  Q_PROPERTY(QDateTime now MEMBER m_now NOTIFY changed)
  // Events: {at, description, figure, kind ("clean", "scan", "planned")}.
  Q_PROPERTY(QVariantList events MEMBER m_events NOTIFY changed)
  Q_PROPERTY(QString nowLabel MEMBER m_nowLabel NOTIFY changed)
  // Labels of the Monday ticks, by date ("yyyy-MM-dd" → text); absent dates read as the
  // default locale writes a short day and month.
  Q_PROPERTY(QVariantMap dayLabels MEMBER m_dayLabels NOTIFY changed)
  Q_PROPERTY(bool scanning MEMBER m_scanning NOTIFY changed)
  Q_PROPERTY(QString emptyText MEMBER m_emptyText NOTIFY changed)
  Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY changed)
  Q_PROPERTY(QColor ink MEMBER m_ink NOTIFY changed)
  Q_PROPERTY(QColor muted MEMBER m_muted NOTIFY changed)
  Q_PROPERTY(QString monoFamily MEMBER m_mono NOTIFY changed)
  // The focus targets, one per group of events too close to tell apart at this width:
  // {x, description} with the group's descriptions one per line.
  Q_PROPERTY(QVariantList marks READ marks NOTIFY changed)
 public:
  explicit TimelinePainter(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
  // Position of an event for its invisible focus target.
  Q_INVOKABLE double xOf(const QDateTime& t) const;
  QVariantList marks() const;
 signals:
  void changed();

 private:
  void label(QPainter* p, const QString& text, QPointF anchor, const QFont& font, const QColor& c,
             Qt::Alignment align, double maxWidth) const;
  QDateTime m_start, m_end, m_now;
  QVariantList m_events;
  QString m_nowLabel, m_emptyText, m_mono;
  QVariantMap m_dayLabels;
  bool m_scanning = false;
  QColor m_accent, m_ink, m_muted;
};

// What the orbits look like at one step: everything their drawing reads, copied for the
// scene graph, which may draw on its own thread.
struct OrbitScene {
  painter_geometry::Orbits orbits;
  QColor color;
  double angle = 0;  // degrees, clockwise
  QSizeF size;
};
// The ambient orbits of a section, turned by `angle` about the item's centre. They cover most
// of a page, so the software renderer draws them straight into the window (an image of the
// item's size would be held twice, about 6 MiB at 1280x820); a hardware renderer gets them as a
// texture. Either way the turn is drawn into the orbits rather than set as the item's rotation:
// an upright item keeps the region redrawn at each step to the item's own box.
class OrbitPainter : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString section MEMBER m_section NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
  // Degrees, clockwise.
  Q_PROPERTY(double angle MEMBER m_angle NOTIFY changed)
 public:
  explicit OrbitPainter(QQuickItem* parent = nullptr);
 signals:
  void changed();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  OrbitScene scene() const;
  QSGNode* textureNode(QSGNode* old, const OrbitScene& scene);

  QString m_section;
  QColor m_color;
  double m_angle = 0;
};

}  // namespace zt::app
