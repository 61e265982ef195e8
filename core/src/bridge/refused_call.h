#pragma once

#include <stdexcept>

namespace zt::bridge {

// A call that the core refuses for what its arguments hold, before any work starts. It ends
// the call as a failure does (a panic reply), but nothing failed unexpectedly: the reply
// carries the refusal's text alone, without a stack trace.
class RefusedCall : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace zt::bridge
