#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

namespace zt::app {

// The "T+" clock of a running mission: the time since `startTime`, or since the clock was
// created when none is given, refreshed every second while the clock exists.
class MissionClockTicker : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The mission's start; invalid to count from the clock's creation.
  Q_PROPERTY(QDateTime startTime READ startTime WRITE setStartTime NOTIFY textChanged)
  // The clock text, for example "T+ 07:05".
  Q_PROPERTY(QString text READ text NOTIFY textChanged)

 public:
  using Clock = std::function<QDateTime()>;

  explicit MissionClockTicker(QObject* parent = nullptr);
  // The time every clock reads; empty restores the system clock (tests set their own).
  static void setClock(Clock clock);
  QDateTime startTime() const { return m_start; }
  void setStartTime(const QDateTime& start);
  QString text() const;
  qint64 elapsedSeconds() const;

 signals:
  void textChanged();

 private:
  QDateTime m_start;
  QDateTime m_created;
  QTimer m_tick;
};

}  // namespace zt::app
