#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <functional>

namespace zt::kit {

namespace ZmNotificationSeverity {
Q_NAMESPACE
QML_ELEMENT
enum Value { Info, Success, Warning, Error, Progress };
Q_ENUM_NS(Value)
}  // namespace ZmNotificationSeverity
using Severity = ZmNotificationSeverity::Value;

// Text produced when shown, so a toast reads in the current language each time it is drawn.
using TextBuilder = std::function<QString()>;
inline TextBuilder zmText(const QString& fixed) {
  return [fixed] { return fixed; };
}

// One action button of a notification.
class ZmNotificationAction : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created with the notification")
  // The button text.
  Q_PROPERTY(QString label READ label CONSTANT)

 public:
  ZmNotificationAction(TextBuilder label, std::function<void()> onPressed,
                       QObject* parent = nullptr);
  QString label() const { return m_label ? m_label() : QString(); }
  void press() const;

 private:
  TextBuilder m_label;
  std::function<void()> m_onPressed;
};

struct ActionEntry {
  TextBuilder label;
  std::function<void()> onPressed;
};

// One posted notification; only `actedOn` changes after posting.
class ZmNotification : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Posted through NotificationHub")
  Q_PROPERTY(int id READ id CONSTANT)
  Q_PROPERTY(zt::kit::ZmNotificationSeverity::Value severity READ severity CONSTANT)
  // Title and detail, built now in the current language.
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString detail READ detail CONSTANT)
  Q_PROPERTY(QList<QObject*> actions READ actionObjects CONSTANT)
  Q_PROPERTY(QDateTime createdAt READ createdAt CONSTANT)
  // The posting time as "HH:mm".
  Q_PROPERTY(QString timeLine READ timeLine CONSTANT)
  Q_PROPERTY(bool recorded READ recorded CONSTANT)
  Q_PROPERTY(bool actedOn READ actedOn NOTIFY actedOnChanged)

 public:
  ZmNotification(int id, Severity severity, TextBuilder title, TextBuilder detail,
                 const QList<ActionEntry>& actions, QDateTime createdAt, bool recorded,
                 QObject* parent = nullptr);

  int id() const { return m_id; }
  Severity severity() const { return m_severity; }
  QString title() const { return m_title ? m_title() : QString(); }
  QString detail() const { return m_detail ? m_detail() : QString(); }
  const QList<ZmNotificationAction*>& actions() const { return m_actions; }
  QList<QObject*> actionObjects() const;
  QDateTime createdAt() const { return m_createdAt; }
  QString timeLine() const;
  bool recorded() const { return m_recorded; }
  bool actedOn() const { return m_actedOn; }
  void markActedOn();
  // Title, the detail when it has text, and the time line, one per line.
  Q_INVOKABLE QString plainText() const;

 signals:
  void actedOnChanged();

 private:
  int m_id;
  Severity m_severity;
  TextBuilder m_title;
  TextBuilder m_detail;
  QList<ZmNotificationAction*> m_actions;
  QDateTime m_createdAt;
  bool m_recorded;
  bool m_actedOn = false;
};

}  // namespace zt::kit
