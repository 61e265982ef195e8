#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace zt::app {

// Errors that no caller handles (for example a failure reported on the own reply port of
// a streaming core call) end here. The default handler logs them at error level as
// "Unhandled platform error"; the start-up sequence may install its own.
using UnhandledErrorHandler = std::function<void(std::exception_ptr error)>;

void reportUnhandledError(std::exception_ptr error);
void setUnhandledErrorHandler(UnhandledErrorHandler handler);  // empty: the default

// The text of an error: what() of a standard exception, else "unknown error".
QString exceptionText(const std::exception_ptr& error);

}  // namespace zt::app
