#include "channels/channel_args.h"

#include <limits>

namespace zt::host {

namespace {

std::optional<QVariant> mapValue(const QVariant& arguments, const QString& key) {
  if (arguments.metaType().id() != QMetaType::QVariantMap) return std::nullopt;
  const QVariantMap map = arguments.toMap();
  const auto found = map.constFind(key);
  if (found == map.cend()) return std::nullopt;
  return found.value();
}

}  // namespace

std::optional<qint64> asInteger(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
      return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
      return static_cast<qint64>(value.toULongLong());
    case QMetaType::ULongLong: {
      const quint64 unsignedValue = value.toULongLong();
      if (unsignedValue > static_cast<quint64>(std::numeric_limits<qint64>::max()))
        return std::nullopt;
      return static_cast<qint64>(unsignedValue);
    }
    default:
      return std::nullopt;
  }
}

std::optional<QString> textArg(const QVariant& arguments, const QString& key) {
  const auto value = mapValue(arguments, key);
  if (!value || value->metaType().id() != QMetaType::QString) return std::nullopt;
  return value->toString();
}

std::optional<qint64> intArg(const QVariant& arguments, const QString& key) {
  const auto value = mapValue(arguments, key);
  if (!value) return std::nullopt;
  return asInteger(*value);
}

std::optional<bool> boolArg(const QVariant& arguments, const QString& key) {
  const auto value = mapValue(arguments, key);
  if (!value || value->metaType().id() != QMetaType::Bool) return std::nullopt;
  return value->toBool();
}

}  // namespace zt::host
