#include "window/splash.h"

#include <QFileInfo>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

namespace zt::host {

QUrl splashIconSource() {
  const QString branded = QStringLiteral(":/App/assets/branding/app_icon_256.png");
  if (QFileInfo::exists(branded)) return QUrl(QStringLiteral("qrc") + branded);
  return QUrl(QStringLiteral("qrc:/host/assets/app_icon.svg"));
}

bool Splash::present(QQuickWindow& window, QQmlEngine& engine, const SplashContent& content) {
  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/host/window/Splash.qml")));
  const QVariantMap properties{{QStringLiteral("backgroundColor"), content.palette.background},
                               {QStringLiteral("foregroundColor"), content.palette.foreground},
                               {QStringLiteral("secondaryColor"), content.palette.secondary},
                               {QStringLiteral("iconSource"), content.iconSource},
                               {QStringLiteral("titleText"), QStringLiteral("Zelmor")},
                               {QStringLiteral("subtitleText"), QStringLiteral("TARVO")},
                               {QStringLiteral("statusText"), content.statusText}};
  QObject* created = component.createWithInitialProperties(properties);
  auto* item = qobject_cast<QQuickItem*>(created);
  if (!item) {
    qWarning().noquote() << "Splash could not be built:" << component.errorString();
    delete created;
    return false;
  }
  item->setParentItem(window.contentItem());
  item->setParent(window.contentItem());
  item_ = item;
  emit presented();
  return true;
}

void Splash::dismiss() {
  if (item_.isNull()) return;
  QQuickItem* item = item_;
  item_.clear();
  auto* fade = new QPropertyAnimation(item, "opacity", item);
  fade->setDuration(kSplashFadeMilliseconds);
  fade->setEndValue(0.0);
  connect(fade, &QPropertyAnimation::finished, item, [this, item] {
    item->setVisible(false);
    item->deleteLater();
    emit dismissed();
  });
  fade->start();
  emit dismissing();
}

void Splash::route(const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
  if (call.method == QLatin1String("remove")) dismiss();
  result.success();
}

}  // namespace zt::host
