#include "core/preferences/typed_preference.h"

#include <QLocale>

namespace zt::app {
namespace {

bool isText(const QVariant& value) { return value.metaType().id() == QMetaType::QString; }

bool isNumber(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<bool> boolFromStored(const QVariant& value) {
  if (value.metaType().id() == QMetaType::Bool) return value.toBool();
  if (!isText(value)) return std::nullopt;
  if (value.toString() == QLatin1String("true")) return true;
  if (value.toString() == QLatin1String("false")) return false;
  return std::nullopt;
}

std::optional<int> intFromStored(const QVariant& value) {
  if (isNumber(value) && value.metaType().id() != QMetaType::Double &&
      value.metaType().id() != QMetaType::Float) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (ok) return number;
    return std::nullopt;
  }
  if (!isText(value)) return std::nullopt;
  bool ok = false;
  const int number = QLocale::c().toInt(value.toString(), &ok);
  if (ok) return number;
  return std::nullopt;
}

std::optional<double> doubleFromStored(const QVariant& value) {
  if (isNumber(value)) return value.toDouble();
  if (!isText(value)) return std::nullopt;
  bool ok = false;
  const double number = QLocale::c().toDouble(value.toString(), &ok);
  if (ok) return number;
  return std::nullopt;
}

std::optional<QString> stringFromStored(const QVariant& value) {
  if (!isText(value)) return std::nullopt;
  return value.toString();
}

std::optional<QStringList> listFromStored(const QVariant& value) {
  if (value.metaType().id() == QMetaType::QStringList) return value.toStringList();
  if (value.metaType().id() == QMetaType::QVariantList) {
    QStringList texts;
    for (const QVariant& item : value.toList()) {
      if (!isText(item)) return std::nullopt;
      texts.append(item.toString());
    }
    return texts;
  }
  if (!isText(value)) return std::nullopt;
  if (value.toString().isEmpty()) return QStringList();
  return QStringList{value.toString()};
}

}  // namespace zt::app
