#pragma once

#include <QString>
#include <exception>

namespace zt::app {

// The one way an error becomes a text, for logs and for the pages' failure messages:
// what() of a standard exception, else "unknown error" (also for no error at all).
QString exceptionText(const std::exception_ptr& error);

}  // namespace zt::app
