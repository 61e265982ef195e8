#include "widgets/click_detector.h"

namespace zt::kit {

ClickDetector::ClickDetector(QObject* parent) : QObject(parent) {
  m_timer.setSingleShot(true);
  m_timer.setInterval(300);
}

void ClickDetector::setDetectDouble(bool detect) {
  if (m_detectDouble == detect) return;
  m_detectDouble = detect;
  emit detectDoubleChanged();
}

void ClickDetector::setInterval(int ms) {
  m_timer.setInterval(ms);
  emit detectDoubleChanged();
}

void ClickDetector::click() {
  emit tapped();
  if (!m_detectDouble) return;
  if (m_timer.isActive()) {
    m_timer.stop();
    emit doubleTapped();
  } else {
    m_timer.start();
  }
}

}  // namespace zt::kit
