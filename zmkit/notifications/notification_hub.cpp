#include "notifications/notification_hub.h"

#include <QQmlEngine>

namespace zt::kit {

NotificationHub::NotificationHub(QObject* parent) : QObject(parent) {}

NotificationHub* NotificationHub::instance() {
  static NotificationHub* hub = new NotificationHub(nullptr);
  return hub;
}

NotificationHub* NotificationHub::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
  return instance();
}

ZmNotification* NotificationHub::post(TextBuilder title, Severity severity,
                                      const QList<ActionEntry>& actions, TextBuilder detail) {
  auto* notification = new ZmNotification(m_nextId++, severity, std::move(title), std::move(detail),
                                          actions, m_clock(), m_recordHistory, this);
  QQmlEngine::setObjectOwnership(notification, QQmlEngine::CppOwnership);
  if (notification->recorded()) {
    m_history.prepend(notification);
    trimHistory();
  }
  m_toasts.removeAll(notification);
  m_toasts.append(notification);
  QList<ZmNotification*> pushedOut;
  while (m_toasts.size() > kToastLimit) pushedOut << m_toasts.takeFirst();
  emit changed();
  for (ZmNotification* old : pushedOut) releaseIfUnused(old);
  return notification;
}

ZmNotification* NotificationHub::postText(const QString& title,
                                          ZmNotificationSeverity::Value severity,
                                          const QString& detail) {
  return post(zmText(title), severity, {}, detail.isEmpty() ? TextBuilder{} : zmText(detail));
}

void NotificationHub::trimHistory() {
  while (m_history.size() > kHistoryLimit) {
    qsizetype victim = m_history.size() - 1;
    for (qsizetype i = m_history.size() - 1; i >= 0; --i) {
      if (m_history[i]->actedOn()) {
        victim = i;
        break;
      }
    }
    ZmNotification* dropped = m_history.takeAt(victim);
    releaseIfUnused(dropped);
  }
}

void NotificationHub::dismissToast(ZmNotification* notification) {
  if (m_toasts.removeAll(notification) == 0) return;
  emit changed();
  releaseIfUnused(notification);
}

void NotificationHub::releaseIfUnused(ZmNotification* notification) {
  // A notification that is neither on screen nor in the history is no longer reachable.
  if (!m_toasts.contains(notification) && !m_history.contains(notification)) {
    notification->deleteLater();
  }
}

void NotificationHub::runAction(ZmNotification* notification, QObject* action) {
  auto* typed = qobject_cast<ZmNotificationAction*>(action);
  if (!notification || !typed) return;
  notification->markActedOn();
  m_toasts.removeAll(notification);
  emit changed();
  typed->press();
  releaseIfUnused(notification);
}

QList<QObject*> NotificationHub::toastObjects() const {
  return QList<QObject*>(m_toasts.begin(), m_toasts.end());
}

QList<QObject*> NotificationHub::historyObjects() const {
  return QList<QObject*>(m_history.begin(), m_history.end());
}

void NotificationHub::setBottomOffset(double offset) {
  if (qFuzzyCompare(m_bottomOffset, offset)) return;
  m_bottomOffset = offset;
  emit changed();
}

void NotificationHub::setRecordHistory(bool record) {
  if (m_recordHistory == record) return;
  m_recordHistory = record;
  emit changed();
}

namespace app_notification {

ZmNotification* success(const QString& text, const QList<ActionEntry>& actions) {
  return NotificationHub::instance()->post(zmText(text), Severity::Success, actions.mid(0, 2));
}

ZmNotification* error(const QString& text, const QString& description) {
  return NotificationHub::instance()->post(
      zmText(text), Severity::Error, {},
      description.isEmpty() ? TextBuilder{} : zmText(description));
}

ZmNotification* info(const QString& text) {
  return NotificationHub::instance()->post(zmText(text), Severity::Info);
}

}  // namespace app_notification
}  // namespace zt::kit
