#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickItem>
#include <functional>

#include "notifications/zm_notification.h"

namespace zt::app {

class AppLocalizations;

// Posts in-app toasts when the notifications preference is on; with a live anchor in the
// window it also plays the toast sound.
class NotificationService {
 public:
  using Text = std::function<QString(const AppLocalizations&)>;

  static NotificationService& instance();

  bool enabled() const { return m_enabled; }
  void setEnabled(bool on) { m_enabled = on; }
  // The anchor in the window that toasts are shown against.
  void setLiveContext(QQuickItem* anchor) { m_context = anchor; }

  // Each returns the posted notification, or null when the switch is off.
  kit::ZmNotification* successOf(Text text, const QList<kit::ActionEntry>& actions = {}) {
    return post(std::move(text), kit::Severity::Success, actions);
  }
  kit::ZmNotification* infoOf(Text text) { return post(std::move(text), kit::Severity::Info); }
  kit::ZmNotification* warningOf(Text text, const QList<kit::ActionEntry>& actions = {}) {
    return post(std::move(text), kit::Severity::Warning, actions);
  }
  kit::ZmNotification* errorOf(Text text) { return post(std::move(text), kit::Severity::Error); }
  // An error that answers what the user just asked for in the window: posted even while
  // the switch is off, since nothing else would tell them it failed.
  kit::ZmNotification* failureOf(Text text) {
    return post(std::move(text), kit::Severity::Error, {}, true);
  }
  kit::ZmNotification* success(const QString& text);
  kit::ZmNotification* error(const QString& text);

 private:
  kit::ZmNotification* post(Text text, kit::Severity severity,
                            const QList<kit::ActionEntry>& actions = {}, bool evenWhenOff = false);
  bool hasLiveContext() const;

  bool m_enabled = true;
  QPointer<QQuickItem> m_context;
};

// An invisible element placed once in the window; it hands itself to the notification
// service as the live context whenever it is built.
class ToastAnchor : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ToastAnchor(QQuickItem* parent = nullptr);
  void componentComplete() override;
};

}  // namespace zt::app
