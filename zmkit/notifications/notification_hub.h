#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <functional>

#include "notifications/zm_notification.h"

class QQmlEngine;
class QJSEngine;

namespace zt::kit {

// The process-wide hub of in-app notifications: the toasts on screen (oldest first, at most
// three) and, while `recordHistory` is on, a history of up to 200 entries (newest first).
class NotificationHub : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Notifications that have a toast on screen, oldest first.
  Q_PROPERTY(QList<QObject*> toasts READ toastObjects NOTIFY changed)
  // Recorded notifications, newest first.
  Q_PROPERTY(QList<QObject*> history READ historyObjects NOTIFY changed)
  // Distance of the toast stack from the window's bottom edge.
  Q_PROPERTY(double bottomOffset READ bottomOffset WRITE setBottomOffset NOTIFY changed)
  // Whether new notifications go into the history.
  Q_PROPERTY(bool recordHistory READ recordHistory WRITE setRecordHistory NOTIFY changed)

 public:
  static constexpr int kHistoryLimit = 200;
  static constexpr int kToastLimit = 3;

  // Not default-constructible, so QML always reaches the one process-wide hub.
  explicit NotificationHub(QObject* parent);
  static NotificationHub* instance();
  static NotificationHub* create(QQmlEngine*, QJSEngine*);

  ZmNotification* post(TextBuilder title, Severity severity, const QList<ActionEntry>& actions = {},
                       TextBuilder detail = {});
  // A notification with fixed texts (what QML and the `AppNotification` helpers post).
  Q_INVOKABLE zt::kit::ZmNotification* postText(const QString& title,
                                                zt::kit::ZmNotificationSeverity::Value severity,
                                                const QString& detail = QString());
  Q_INVOKABLE void dismissToast(zt::kit::ZmNotification* notification);
  Q_INVOKABLE void runAction(zt::kit::ZmNotification* notification, QObject* action);

  const QList<ZmNotification*>& toasts() const { return m_toasts; }
  const QList<ZmNotification*>& history() const { return m_history; }
  QList<QObject*> toastObjects() const;
  QList<QObject*> historyObjects() const;
  double bottomOffset() const { return m_bottomOffset; }
  void setBottomOffset(double offset);
  bool recordHistory() const { return m_recordHistory; }
  void setRecordHistory(bool record);

  // The wall clock (tests replace it).
  void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

 signals:
  void changed();

 private:
  void trimHistory();
  void releaseIfUnused(ZmNotification* notification);

  QList<ZmNotification*> m_toasts;
  QList<ZmNotification*> m_history;
  int m_nextId = 1;
  double m_bottomOffset = 16;
  bool m_recordHistory = true;
  std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};

// Posting helpers with fixed texts.
namespace app_notification {
ZmNotification* success(const QString& text, const QList<ActionEntry>& actions = {});
ZmNotification* error(const QString& text, const QString& description = QString());
ZmNotification* info(const QString& text);
}  // namespace app_notification

}  // namespace zt::kit
