#include "app_update/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace zt::kit {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The action a click on the notification's body invokes.
const QString kDefaultAction = QStringLiteral("default");

}  // namespace

FreedesktopNotifier::FreedesktopNotifier(QString applicationName, UpdateLog log, QObject* parent)
    : QObject(parent), applicationName_(std::move(applicationName)), log_(std::move(log)) {}

bool FreedesktopNotifier::initialize(std::function<void()> onTap) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  onTap_ = std::move(onTap);
  bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
              SLOT(onActionInvoked(quint32, QString)));
  return true;
}

void FreedesktopNotifier::post(quint32 id, const QString& title, const QString& body) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  call << applicationName_ << id << QString() << title << body
       << QStringList{kDefaultAction, QString()} << QVariantMap() << qint32(-1);
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
    watcher->deleteLater();
    const QDBusPendingReply<quint32> reply = *watcher;
    if (reply.isError()) {
      if (log_) {
        log_(UpdateLogLevel::info,
             QStringLiteral("No desktop notification shown: ") + reply.error().message(),
             kUpdateLogTag);
      }
      return;
    }
    shownId_ = reply.value();
  });
}

void FreedesktopNotifier::onActionInvoked(quint32 id, const QString& action) {
  if (!shownId_ || id != *shownId_ || action != kDefaultAction) return;
  if (onTap_) onTap_();
}

}  // namespace zt::kit
