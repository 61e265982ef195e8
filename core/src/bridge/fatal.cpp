#include "bridge/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zt::bridge {

void fatal_internal_error(std::string_view what) {
  const std::string report = "libzelmor_tarvo_core internal error: " + std::string(what) + "\n";
  std::fputs(report.c_str(), stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace zt::bridge
