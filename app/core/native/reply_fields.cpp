#include "core/native/reply_fields.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace zt::app::native {

std::optional<QString> trimmedText(const QVariant& value) {
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  QString text = value.toString().trimmed();
  if (text.isEmpty()) return std::nullopt;
  return text;
}

std::optional<qint64> truncatedNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
      return value.toLongLong();
    case QMetaType::ULongLong: {
      const qulonglong number = value.toULongLong();
      if (number > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) return std::nullopt;
      return static_cast<qint64>(number);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
      const double number = std::trunc(value.toDouble());
      // Out of range (or not a number at all) has no integer to give.
      if (!(number >= -9.2e18 && number <= 9.2e18)) return std::nullopt;
      return static_cast<qint64>(number);
    }
    default:
      return std::nullopt;
  }
}

bool absentOrBool(const QVariantMap& reply, const QString& key) {
  const auto it = reply.constFind(key);
  return it == reply.constEnd() || !it->isValid() || it->typeId() == QMetaType::Bool;
}

bool absentOrText(const QVariantMap& reply, const QString& key) {
  const auto it = reply.constFind(key);
  return it == reply.constEnd() || !it->isValid() || it->typeId() == QMetaType::QString;
}

int clampedInt(qint64 number) {
  return static_cast<int>(std::clamp<qint64>(number, INT_MIN, INT_MAX));
}

std::optional<QString> ownMessage(const QString& message) {
  QString trimmed = message.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  return trimmed;
}

}  // namespace zt::app::native
