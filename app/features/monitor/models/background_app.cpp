#include "features/monitor/models/background_app.h"

#include <algorithm>
#include <cmath>

#include "core/native/platform_error.h"

namespace zt::app::monitor {
namespace {

using native::ChannelTypeError;

bool isInteger(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

bool isNumber(const QVariant& value) {
  return isInteger(value) || value.typeId() == QMetaType::Double ||
         value.typeId() == QMetaType::Float;
}

bool absent(const QVariantMap& map, const QString& key) {
  const QVariant value = map.value(key);
  return !value.isValid() || value.isNull();
}

[[noreturn]] void wrongType(const QString& key, const QVariant& value) {
  throw ChannelTypeError(QStringLiteral("background app field \"%1\" has type %2")
                             .arg(key, QString::fromLatin1(value.typeName())));
}

qint64 integerAt(const QVariantMap& map, const QString& key) {
  if (absent(map, key)) return 0;
  const QVariant value = map.value(key);
  if (!isInteger(value)) wrongType(key, value);
  return value.toLongLong();
}

double numberAt(const QVariantMap& map, const QString& key) {
  if (absent(map, key)) return 0;
  const QVariant value = map.value(key);
  if (!isNumber(value)) wrongType(key, value);
  return value.toDouble();
}

QString textAt(const QVariantMap& map, const QString& key, const QString& fallback) {
  if (absent(map, key)) return fallback;
  const QVariant value = map.value(key);
  if (value.typeId() != QMetaType::QString) wrongType(key, value);
  return value.toString();
}

bool flagAt(const QVariantMap& map, const QString& key, bool whenAbsent = false) {
  if (absent(map, key)) return whenAbsent;
  const QVariant value = map.value(key);
  if (value.typeId() != QMetaType::Bool) wrongType(key, value);
  return value.toBool();
}

}  // namespace

BackgroundApp backgroundAppFrom(const QVariantMap& map) {
  BackgroundApp app;
  app.pid = integerAt(map, QStringLiteral("pid"));
  app.name = textAt(map, QStringLiteral("name"), QStringLiteral("Unknown"));
  textAt(map, QStringLiteral("bundleId"), {});
  textAt(map, QStringLiteral("bundlePath"), {});
  app.cpuPercent = numberAt(map, QStringLiteral("cpuPercent"));
  app.memoryBytes = integerAt(map, QStringLiteral("memoryBytes"));
  app.isHidden = flagAt(map, QStringLiteral("isHidden"));
  app.hasWindow = flagAt(map, QStringLiteral("hasWindow"), true);
  const double uptime = numberAt(map, QStringLiteral("uptimeSeconds"));
  // Truncated toward zero, held to the integer range.
  app.uptimeSeconds = std::isfinite(uptime)
                          ? static_cast<qint64>(std::clamp(std::trunc(uptime), -9.0e18, 9.0e18))
                          : 0;
  return app;
}

QList<BackgroundApp> backgroundAppsFrom(const QVariantList& maps) {
  QList<BackgroundApp> apps;
  apps.reserve(maps.size());
  for (const QVariant& map : maps) apps.append(backgroundAppFrom(map.toMap()));
  std::stable_sort(apps.begin(), apps.end(), [](const BackgroundApp& a, const BackgroundApp& b) {
    return a.memoryBytes > b.memoryBytes;
  });
  return apps;
}

bool hasHighMemory(const BackgroundApp& app) { return app.memoryBytes > 524288000; }

}  // namespace zt::app::monitor
