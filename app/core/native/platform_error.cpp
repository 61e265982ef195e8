#include "core/native/platform_error.h"

namespace zt::app::native {

QString PlatformError::text() const {
  return QStringLiteral("PlatformError(") + code_ + QStringLiteral(", ") + message_ +
         QLatin1Char(')');
}

}  // namespace zt::app::native
