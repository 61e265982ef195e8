#include "core/bridge/stack_trace.h"

#include <execinfo.h>

#include <cstdlib>

namespace zt::app {

QString currentStackTrace() {
  void* frames[48];
  const int count = backtrace(frames, 48);
  char** names = backtrace_symbols(frames, count);
  if (names == nullptr) return QStringLiteral("(no stack trace)");
  QString trace;
  for (int i = 1; i < count; ++i) {  // frame 0 is this function
    if (!trace.isEmpty()) trace += QLatin1Char('\n');
    trace += QStringLiteral("#") + QString::number(i - 1) + QLatin1Char(' ') +
             QString::fromLocal8Bit(names[i]);
  }
  std::free(names);
  return trace;
}

}  // namespace zt::app
