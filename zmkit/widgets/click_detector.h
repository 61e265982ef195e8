#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QTimer>

namespace zt::kit {

// Reports every click at once as `tapped`, and a second click within the double-click
// window (300 ms) as `doubleTapped` as well; single clicks are never delayed.
class ClickDetector : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // Whether anyone listens for double clicks (without, no timer is started).
  Q_PROPERTY(bool detectDouble READ detectDouble WRITE setDetectDouble NOTIFY detectDoubleChanged)
  Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY detectDoubleChanged)

 public:
  explicit ClickDetector(QObject* parent = nullptr);
  bool detectDouble() const { return m_detectDouble; }
  void setDetectDouble(bool detect);
  int interval() const { return m_timer.interval(); }
  void setInterval(int ms);

  Q_INVOKABLE void click();

 signals:
  void tapped();
  void doubleTapped();
  void detectDoubleChanged();

 private:
  bool m_detectDouble = false;
  QTimer m_timer;
};

}  // namespace zt::kit
