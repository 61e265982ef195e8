#pragma once

#include <exception>
#include <functional>

#include "core/log/error_text.h"

namespace zt::app {

// Errors that no caller handles (for example a failure reported on the own reply port of
// a streaming core call) end here. The default handler logs them at error level as
// "Unhandled platform error"; the start-up sequence may install its own.
using UnhandledErrorHandler = std::function<void(std::exception_ptr error)>;

void reportUnhandledError(std::exception_ptr error);
void setUnhandledErrorHandler(UnhandledErrorHandler handler);  // empty: the default

}  // namespace zt::app
