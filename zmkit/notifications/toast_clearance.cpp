#include "notifications/toast_clearance.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>

#include "notifications/notification_hub.h"

namespace zt::kit {

namespace {

constexpr double kGap = 8;
constexpr double kTopMargin = 16;

}  // namespace

double toastStackBottom(double windowHeight, double bottomOffset, double left, double width,
                        double stackHeight, const QList<QRectF>& keptClear) {
  double bottom = windowHeight - bottomOffset;
  // Each round lifts the stack above the areas it meets; lifted, it may meet higher ones.
  for (qsizetype round = 0; round <= keptClear.size(); ++round) {
    const double top = bottom - stackHeight;
    double lifted = bottom;
    for (const QRectF& area : keptClear) {
      const bool across = area.left() < left + width && area.right() > left;
      const bool meets = area.top() < bottom + kGap && area.bottom() > top - kGap;
      if (across && meets) lifted = std::min(lifted, area.top() - kGap);
    }
    if (lifted >= bottom) break;
    bottom = lifted;
  }
  return std::max(bottom, kTopMargin + stackHeight);
}

ToastClearanceAttached::ToastClearanceAttached(QObject* parent) : QObject(parent) {}

ToastClearanceAttached::~ToastClearanceAttached() {
  if (m_keepClear) ToastPlacement::instance()->remove(qobject_cast<QQuickItem*>(parent()));
}

void ToastClearanceAttached::setKeepClear(bool keep) {
  if (keep == m_keepClear) return;
  m_keepClear = keep;
  auto* item = qobject_cast<QQuickItem*>(parent());
  if (item && keep) ToastPlacement::instance()->add(item);
  if (item && !keep) ToastPlacement::instance()->remove(item);
  emit keepClearChanged();
}

ToastClearanceAttached* ToastClearance::qmlAttachedProperties(QObject* object) {
  return new ToastClearanceAttached(object);
}

namespace {
ToastPlacement* processPlacement = nullptr;
}  // namespace

ToastPlacement::ToastPlacement(QObject* parent) : QObject(parent) {
  if (processPlacement) {
    connect(processPlacement, &ToastPlacement::areasChanged, this, &ToastPlacement::areasChanged);
  }
}

ToastPlacement* ToastPlacement::instance() {
  static ToastPlacement* placement = [] {
    processPlacement = new ToastPlacement(nullptr);
    return processPlacement;
  }();
  return placement;
}

ToastPlacement* ToastPlacement::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
  return instance();
}

void ToastPlacement::add(QQuickItem* item) {
  if (this != instance()) return instance()->add(item);
  if (!item || m_items.contains(item)) return;
  m_items << item;
  for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                      &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    connect(item, signal, this, &ToastPlacement::areasChanged);
  }
  connect(item, &QObject::destroyed, this, [this] {
    m_items.removeAll(nullptr);
    emit areasChanged();
  });
  emit areasChanged();
}

void ToastPlacement::remove(QQuickItem* item) {
  if (this != instance()) return instance()->remove(item);
  if (!item || !m_items.removeAll(item)) return;
  disconnect(item, nullptr, this, nullptr);
  emit areasChanged();
}

double ToastPlacement::stackBottom(QQuickItem* overlay, double left, double width,
                                   double height) const {
  if (!overlay) return 0;
  QList<QRectF> areas;
  for (const QPointer<QQuickItem>& item : instance()->m_items) {
    if (!item || !item->isVisible() || item->window() != overlay->window()) continue;
    areas << item->mapRectToItem(overlay, QRectF(0, 0, item->width(), item->height()));
  }
  return toastStackBottom(overlay->height(), NotificationHub::instance()->bottomOffset(), left,
                          width, height, areas);
}

}  // namespace zt::kit
