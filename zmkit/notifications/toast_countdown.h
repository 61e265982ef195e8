#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QTimer>
#include <functional>

#include "notifications/zm_notification.h"

namespace zt::kit {

// The lifetime of one toast: 4 s for info and success, 6 s for warnings, 8 s for errors,
// none for progress. It pauses while the pointer is over the toast or text in it is
// selected, continues from where it stood, and reports `expired` once.
class ToastCountdown : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // Severity the countdown is armed for; a new severity re-arms it from the start.
  Q_PROPERTY(zt::kit::ZmNotificationSeverity::Value severity READ severity WRITE setSeverity NOTIFY
                 severityChanged)
  Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY pauseChanged)
  Q_PROPERTY(bool selecting READ selecting WRITE setSelecting NOTIFY pauseChanged)
  // Remaining fraction, 1 at the start and 0 when expired (1 for progress toasts).
  Q_PROPERTY(double remaining READ remaining NOTIFY remainingChanged)
  Q_PROPERTY(bool timed READ timed NOTIFY severityChanged)

 public:
  explicit ToastCountdown(QObject* parent = nullptr);

  static qint64 lifetimeMs(Severity severity);

  Severity severity() const { return m_severity; }
  void setSeverity(Severity severity);
  bool hovered() const { return m_hovered; }
  void setHovered(bool hovered);
  bool selecting() const { return m_selecting; }
  void setSelecting(bool selecting);
  double remaining() const;
  bool timed() const { return lifetimeMs(m_severity) > 0; }
  bool isRunning() const { return m_running; }

  // Monotonic milliseconds (tests replace it and call `tick`).
  void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
  void tick();

 signals:
  void severityChanged();
  void pauseChanged();
  void remainingChanged();
  void expired();

 private:
  void arm();
  void updateRunning();
  qint64 elapsed() const;

  Severity m_severity = Severity::Info;
  bool m_armed = false;
  bool m_hovered = false;
  bool m_selecting = false;
  bool m_running = false;
  bool m_done = false;
  qint64 m_banked = 0;    // elapsed before the current run
  qint64 m_runStart = 0;  // clock value when the current run began
  QTimer m_ticker;
  std::function<qint64()> m_clock;
};

}  // namespace zt::kit
