#include "features/network/models/wifi_helpers.h"

#include <QMetaType>
#include <algorithm>
#include <stdexcept>

namespace zt::app::network {
namespace {

[[noreturn]] void wrongType(const char* key) {
  throw std::runtime_error(std::string("Wi-Fi value ") + key + " has an unexpected type");
}

QString textValue(const QVariantMap& map, const char* key) {
  const QVariant value = map.value(QLatin1String(key));
  if (!value.isValid() || value.isNull()) return {};
  if (value.typeId() != QMetaType::QString) wrongType(key);
  return value.toString();
}

bool isWholeNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return true;
    default:
      return false;
  }
}

qint64 wholeValue(const QVariantMap& map, const char* key) {
  const QVariant value = map.value(QLatin1String(key));
  if (!value.isValid() || value.isNull()) return 0;
  if (!isWholeNumber(value)) wrongType(key);
  return value.toLongLong();
}

double realValue(const QVariantMap& map, const char* key) {
  const QVariant value = map.value(QLatin1String(key));
  if (!value.isValid() || value.isNull()) return 0;
  if (!isWholeNumber(value) && value.typeId() != QMetaType::Double &&
      value.typeId() != QMetaType::Float)
    wrongType(key);
  return value.toDouble();
}

bool flagValue(const QVariantMap& map, const char* key) {
  const QVariant value = map.value(QLatin1String(key));
  if (!value.isValid() || value.isNull()) return false;
  if (value.typeId() != QMetaType::Bool) wrongType(key);
  return value.toBool();
}

quint8 smallValue(const QVariantMap& map, const char* key) {
  return static_cast<quint8>(std::clamp<qint64>(wholeValue(map, key), 0, 255));
}

qint32 dbmValue(const QVariantMap& map, const char* key) {
  return static_cast<qint32>(std::clamp<qint64>(wholeValue(map, key), -1000, 1000));
}

}  // namespace

double rssiToPercent(int dbm) { return std::clamp((dbm + 90) / 60.0, 0.0, 1.0); }

bool isWeakWifiSecurity(const QString& security) {
  const QString lower = security.toLower();
  if (lower.contains(QLatin1String("wep"))) return true;
  if (lower == QLatin1String("open") || lower.isEmpty()) return true;
  return lower.contains(QLatin1String("wpa")) && !lower.contains(QLatin1String("wpa2")) &&
         !lower.contains(QLatin1String("wpa3"));
}

bool isSecuredWifi(const QString& security) {
  const QString lower = security.toLower();
  return lower.contains(QLatin1String("wpa")) || lower.contains(QLatin1String("wep"));
}

SignalClass signalClass(int dbm) {
  if (dbm >= -50) return SignalClass::excellent;
  if (dbm >= -60) return SignalClass::good;
  if (dbm >= -70) return SignalClass::fair;
  if (dbm >= -80) return SignalClass::weak;
  return SignalClass::poor;
}

int signalBars(SignalClass signal) { return 4 - static_cast<int>(signal); }

QString bandShortLabel(int band) {
  switch (band) {
    case 0:
      return QStringLiteral("2.4G");
    case 1:
      return QStringLiteral("5G");
    case 2:
      return QStringLiteral("6G");
    default:
      return QStringLiteral("?");
  }
}

QString bandLongLabel(int band) {
  switch (band) {
    case 0:
      return QStringLiteral("2.4 GHz");
    case 1:
      return QStringLiteral("5 GHz");
    case 2:
      return QStringLiteral("6 GHz");
    default:
      return {};
  }
}

WifiInfoData wifiInfoFromMap(const QVariantMap& map) {
  return WifiInfoData(textValue(map, "ssid"), textValue(map, "bssid"), textValue(map, "security"),
                      smallValue(map, "channel"), smallValue(map, "band"),
                      dbmValue(map, "rssi_dbm"), dbmValue(map, "noise_dbm"),
                      realValue(map, "tx_rate_mbps"));
}

WifiNetworkData wifiNetworkFromMap(const QVariantMap& map) {
  return WifiNetworkData(textValue(map, "ssid"), textValue(map, "bssid"),
                         smallValue(map, "channel"), smallValue(map, "band"),
                         dbmValue(map, "rssi_dbm"), textValue(map, "security"),
                         flagValue(map, "is_current"));
}

}  // namespace zt::app::network
