#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>

#include "features/network/presenters/devices_view.h"

namespace zt::app::network {

// The star map of the devices: the gateway square in the centre, the other devices as
// circles on the orbit, a dotted outer ring, a link from the centre to each device. The
// hovered and the selected device (-1 the gateway, 0 and on the ring) are highlighted.
class NetworkTopologyItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool hasGateway MEMBER m_hasGateway NOTIFY changed)
  Q_PROPERTY(zt::app::network::DeviceCardView gateway MEMBER m_gateway NOTIFY changed)
  Q_PROPERTY(
      QList<zt::app::network::DeviceCardView> peripherals MEMBER m_peripherals NOTIFY changed)
  Q_PROPERTY(int hoveredIndex MEMBER m_hovered NOTIFY changed)
  Q_PROPERTY(int selectedIndex MEMBER m_selected NOTIFY changed)
  Q_PROPERTY(QColor lineColor MEMBER m_line NOTIFY changed)
  Q_PROPERTY(QColor fillColor MEMBER m_fill NOTIFY changed)
  Q_PROPERTY(QColor foregroundColor MEMBER m_foreground NOTIFY changed)
  Q_PROPERTY(QColor secondaryColor MEMBER m_secondary NOTIFY changed)
  Q_PROPERTY(QColor accentColor MEMBER m_accent NOTIFY changed)
  Q_PROPERTY(QString fontFamily MEMBER m_font NOTIFY changed)
  // Where the hit targets go: the centre and the ring positions, in item coordinates.
  Q_PROPERTY(QPointF center READ center NOTIFY geometryUpdated)
  Q_PROPERTY(QList<QPointF> positions READ positions NOTIFY geometryUpdated)

 public:
  static constexpr int kNone = -2;

  explicit NetworkTopologyItem(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

  QPointF center() const;
  QList<QPointF> positions() const;

 signals:
  void changed();
  void geometryUpdated();

 protected:
  void geometryChange(const QRectF& next, const QRectF& old) override;

 private:
  void drawDevice(QPainter* painter, const DeviceCardView& device, QPointF at, bool hovered,
                  bool selected, QPointF center) const;
  void drawRouter(QPainter* painter, QPointF center) const;
  void drawText(QPainter* painter, const QString& text, QPointF anchor, bool toLeft, bool centred,
                bool bold, const QColor& colour, int size) const;

  bool m_hasGateway = false;
  DeviceCardView m_gateway;
  QList<DeviceCardView> m_peripherals;
  int m_hovered = kNone;
  int m_selected = kNone;
  QColor m_line;
  QColor m_fill;
  QColor m_foreground;
  QColor m_secondary;
  QColor m_accent;
  QString m_font;
};

}  // namespace zt::app::network
