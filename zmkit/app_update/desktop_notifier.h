#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app_update/update_log.h"

namespace zt::kit {

// The operating system's notifications: one seam, the freedesktop implementation below and
// fakes in tests.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  // Prepares posting and hooks up the tap action; false when no notifications can be shown.
  virtual bool initialize(std::function<void()> onTap) = 0;
  // Shows (or replaces) the notification with this id.
  virtual void post(quint32 id, const QString& title, const QString& body) = 0;
};

// org.freedesktop.Notifications on the session bus. A missing notification server is no
// error: the post is logged and dropped.
class FreedesktopNotifier : public QObject, public DesktopNotifier {
  Q_OBJECT
 public:
  explicit FreedesktopNotifier(QString applicationName, UpdateLog log, QObject* parent = nullptr);

  bool initialize(std::function<void()> onTap) override;
  void post(quint32 id, const QString& title, const QString& body) override;

 private slots:
  void onActionInvoked(quint32 id, const QString& action);

 private:
  QString applicationName_;
  UpdateLog log_;
  std::function<void()> onTap_;
  std::optional<quint32> shownId_;
};

}  // namespace zt::kit
