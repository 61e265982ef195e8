#include "notifications/toast_countdown.h"

#include <QElapsedTimer>
#include <algorithm>

namespace zt::kit {

namespace {
qint64 monotonicNow() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer.elapsed();
}
}  // namespace

ToastCountdown::ToastCountdown(QObject* parent) : QObject(parent), m_clock(monotonicNow) {
  m_ticker.setInterval(50);
  connect(&m_ticker, &QTimer::timeout, this, &ToastCountdown::tick);
  QTimer::singleShot(0, this, [this] {
    if (!m_armed) arm();
  });
}

qint64 ToastCountdown::lifetimeMs(Severity severity) {
  switch (severity) {
    case Severity::Info:
    case Severity::Success:
      return 4000;
    case Severity::Warning:
      return 6000;
    case Severity::Error:
      return 8000;
    case Severity::Progress:
      return 0;
  }
  return 0;
}

void ToastCountdown::setSeverity(Severity severity) {
  if (m_armed && severity == m_severity) return;
  m_severity = severity;
  emit severityChanged();
  arm();
}

void ToastCountdown::arm() {
  m_armed = true;
  m_running = false;
  m_ticker.stop();
  m_banked = 0;
  m_done = false;
  emit remainingChanged();
  updateRunning();
}

void ToastCountdown::setHovered(bool hovered) {
  if (m_hovered == hovered) return;
  m_hovered = hovered;
  emit pauseChanged();
  updateRunning();
}

void ToastCountdown::setSelecting(bool selecting) {
  if (m_selecting == selecting) return;
  m_selecting = selecting;
  emit pauseChanged();
  updateRunning();
}

qint64 ToastCountdown::elapsed() const {
  return m_banked + (m_running ? m_clock() - m_runStart : 0);
}

double ToastCountdown::remaining() const {
  const qint64 lifetime = lifetimeMs(m_severity);
  if (lifetime <= 0) return 1.0;
  return std::clamp(1.0 - static_cast<double>(elapsed()) / static_cast<double>(lifetime), 0.0, 1.0);
}

void ToastCountdown::updateRunning() {
  const bool shouldRun = m_armed && timed() && !m_done && !m_hovered && !m_selecting;
  if (shouldRun == m_running) return;
  if (shouldRun) {
    m_runStart = m_clock();
    m_running = true;
    m_ticker.start();
  } else {
    m_banked = elapsed();
    m_running = false;
    m_ticker.stop();
  }
}

void ToastCountdown::tick() {
  if (!m_running) return;
  emit remainingChanged();
  if (elapsed() < lifetimeMs(m_severity)) return;
  m_banked = lifetimeMs(m_severity);
  m_running = false;
  m_done = true;
  m_ticker.stop();
  emit expired();
}

}  // namespace zt::kit
