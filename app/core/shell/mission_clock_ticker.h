#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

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
  explicit MissionClockTicker(QObject* parent = nullptr);
  QDateTime startTime() const { return m_start; }
  void setStartTime(const QDateTime& start);
  QString text() const;
  qint64 elapsedSeconds() const;

 signals:
  void textChanged();

 private:
  QDateTime m_start;
  QElapsedTimer m_stopwatch;
  QTimer m_tick;
};

}  // namespace zt::app
