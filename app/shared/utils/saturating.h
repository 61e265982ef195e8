#pragma once

#include <QtGlobal>
#include <limits>

namespace zt::app {

// An unsigned 64-bit figure of the core as a signed one: above the signed range it holds
// at the largest signed value.
inline qint64 saturatedSigned(quint64 value) {
  constexpr quint64 kMax = static_cast<quint64>(std::numeric_limits<qint64>::max());
  return value > kMax ? std::numeric_limits<qint64>::max() : static_cast<qint64>(value);
}

}  // namespace zt::app
