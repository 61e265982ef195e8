#include "login_item/login_item.h"

#include <QtDebug>

namespace zt::host {

namespace {

const QString kEnabled = QStringLiteral("enabled");

}  // namespace

QString XdgAutostartLoginItem::status() {
  if (entry_.program().isEmpty()) return QStringLiteral("notFound");
  return entry_.state() == zmkit::XdgAutostartEntry::State::on ? kEnabled
                                                               : QStringLiteral("notRegistered");
}

QString XdgAutostartLoginItem::registerItem() { return entry_.write(); }

QString XdgAutostartLoginItem::unregisterItem() { return entry_.remove(); }

void LoginItemHandler::route(const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
  const QString& method = call.method;
  QString error;
  if (method == QLatin1String("register")) {
    if (item_->status() != kEnabled) error = item_->registerItem();
  } else if (method == QLatin1String("unregister")) {
    // Also an entry the desktop switched off or one that starts another copy goes.
    error = item_->unregisterItem();
  } else if (method != QLatin1String("status")) {
    result.notImplemented();
    return;
  }
  if (!error.isEmpty())
    qWarning().noquote() << QStringLiteral("Zelmor Tarvo login item %1: %2").arg(method, error);
  result.success(item_->status());
}

}  // namespace zt::host
