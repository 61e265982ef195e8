#include "widgets/dialog_sizing.h"

#include <algorithm>

namespace zt::kit {

double DialogSizing::clampToWindow(double value, double min, double window) {
  const double max = window - kWindowMargin;
  if (max < min) return std::max(0.0, max);
  return std::clamp(value, min, max);
}

void DialogSizing::setInitialWidth(double w) {
  m_initial.setWidth(w);
  if (!m_resized) m_current.setWidth(w);
  emit changed();
}

void DialogSizing::setInitialHeight(double h) {
  m_initial.setHeight(h);
  if (!m_resized) m_current.setHeight(h);
  emit changed();
}

void DialogSizing::setMinWidth(double w) {
  m_minWidth = w;
  emit changed();
}

void DialogSizing::setMinHeight(double h) {
  m_minHeight = h;
  emit changed();
}

void DialogSizing::setWindowWidth(double w) {
  m_window.setWidth(w);
  emit changed();
}

void DialogSizing::setWindowHeight(double h) {
  m_window.setHeight(h);
  emit changed();
}

double DialogSizing::shownWidth() const {
  return clampToWindow(m_current.width(), m_minWidth, m_window.width());
}

double DialogSizing::shownHeight() const {
  return clampToWindow(m_current.height(), m_minHeight, m_window.height());
}

void DialogSizing::resizeBy(double dw, double dh) {
  m_resized = true;
  m_current.setWidth(clampToWindow(m_current.width() + dw, m_minWidth, m_window.width()));
  m_current.setHeight(clampToWindow(m_current.height() + dh, m_minHeight, m_window.height()));
  emit changed();
}

void DialogSizing::dragHandle(const QString& handle, double dx, double dy) {
  const bool left = handle.contains(QLatin1String("eft"));
  const bool right = handle.contains(QLatin1String("ight"));
  const bool top = handle.startsWith(QLatin1String("top"));
  const bool bottom = handle.startsWith(QLatin1String("bottom"));
  const double dw = right ? dx : (left ? -dx : 0);
  const double dh = bottom ? dy : (top ? -dy : 0);
  resizeBy(dw, dh);
}

}  // namespace zt::kit
