#include "core/theme/system_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace zt::app {

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";

QVariant unwrap(QVariant value) {
  while (value.canConvert<QDBusVariant>()) value = qvariant_cast<QDBusVariant>(value).variant();
  return value;
}

std::optional<QVariant> readSetting(const QString& group, const QString& key) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                     QLatin1String(kInterface), QStringLiteral("Read"));
  call << group << key;
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 500);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return std::nullopt;
  return unwrap(reply.arguments().first());
}

}  // namespace

PortalAppearance::PortalAppearance(QObject* parent) : SystemAppearance(parent) {
  if (!QDBusConnection::sessionBus().isConnected()) return;
  if (auto scheme = readSetting(QStringLiteral("org.freedesktop.appearance"),
                                QStringLiteral("color-scheme"))) {
    m_dark = scheme->toUInt() == 1;
  }
  if (auto enabled = readSetting(QStringLiteral("org.gnome.desktop.interface"),
                                 QStringLiteral("enable-animations"))) {
    m_noAnimations = !enabled->toBool();
  }
  QDBusConnection::sessionBus().connect(QLatin1String(kService), QLatin1String(kPath),
                                        QLatin1String(kInterface), QStringLiteral("SettingChanged"),
                                        this,
                                        SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void PortalAppearance::onSettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
  const QVariant v = unwrap(value.variant());
  if (group == QLatin1String("org.freedesktop.appearance") &&
      key == QLatin1String("color-scheme")) {
    m_dark = v.toUInt() == 1;
  } else if (group == QLatin1String("org.gnome.desktop.interface") &&
             key == QLatin1String("enable-animations")) {
    m_noAnimations = !v.toBool();
  } else {
    return;
  }
  emit changed();
}

}  // namespace zt::app
