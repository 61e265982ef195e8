#include "notifications/zm_notification.h"

namespace zt::kit {

ZmNotificationAction::ZmNotificationAction(TextBuilder label, std::function<void()> onPressed,
                                           QObject* parent)
    : QObject(parent), m_label(std::move(label)), m_onPressed(std::move(onPressed)) {}

void ZmNotificationAction::press() const {
  if (m_onPressed) m_onPressed();
}

ZmNotification::ZmNotification(int id, Severity severity, TextBuilder title, TextBuilder detail,
                               const QList<ActionEntry>& actions, QDateTime createdAt,
                               bool recorded, QObject* parent)
    : QObject(parent),
      m_id(id),
      m_severity(severity),
      m_title(std::move(title)),
      m_detail(std::move(detail)),
      m_createdAt(std::move(createdAt)),
      m_recorded(recorded) {
  for (const ActionEntry& themeData : actions) {
    m_actions << new ZmNotificationAction(themeData.label, themeData.onPressed, this);
  }
}

QList<QObject*> ZmNotification::actionObjects() const {
  QList<QObject*> list;
  for (ZmNotificationAction* action : m_actions) list << action;
  return list;
}

QString ZmNotification::timeLine() const { return m_createdAt.toString(QStringLiteral("HH:mm")); }

void ZmNotification::markActedOn() {
  if (m_actedOn) return;
  m_actedOn = true;
  emit actedOnChanged();
}

QString ZmNotification::plainText() const {
  QStringList lines{title()};
  if (const QString d = detail(); !d.isEmpty()) lines << d;
  lines << timeLine();
  return lines.join(QLatin1Char('\n'));
}

}  // namespace zt::kit
