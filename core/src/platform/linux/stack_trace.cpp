#include "platform/stack_trace.h"

#include <execinfo.h>

#include <cstdlib>

namespace zt::platform {

std::string capture_stack_trace() {
  void* frames[64];
  const int count = backtrace(frames, 64);
  char** symbols = backtrace_symbols(frames, count);
  if (symbols == nullptr) return {};
  std::string trace;
  for (int i = 0; i < count; ++i) {
    trace += "\n  ";
    trace += symbols[i];
  }
  std::free(symbols);
  return trace;
}

}  // namespace zt::platform
