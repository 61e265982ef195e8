#pragma once

#include <QString>

namespace zt::app {

// The calling thread's stack, one frame per line, for error messages.
QString currentStackTrace();

}  // namespace zt::app
