#include "core/log/unhandled_error.h"

#include "core/log/log.h"

namespace zt::app {
namespace {

UnhandledErrorHandler& installedHandler() {
  static UnhandledErrorHandler handler;
  return handler;
}

}  // namespace

void reportUnhandledError(std::exception_ptr error) {
  if (installedHandler()) {
    installedHandler()(error);
    return;
  }
  Log::error(QStringLiteral("Unhandled platform error: ") + exceptionText(error));
}

void setUnhandledErrorHandler(UnhandledErrorHandler handler) {
  installedHandler() = std::move(handler);
}

}  // namespace zt::app
