#pragma once

#include <cstddef>
#include <exception>
#include <string>

namespace zt::bridge {

// Whether panic reports carry a stack trace. A process-wide switch set by init_app (from
// ZELMOR_TARVO_BACKTRACE when the environment holds it, else on); the environment itself
// is never changed.
void set_failure_traces_wanted(bool wanted);
bool failure_traces_wanted();

// Puts a new failure hook in front of the installed ones. Each hook adds the stack trace
// of the failure being reported (when traces are wanted and none was taken yet) and then
// calls the hook that was installed before it.
void install_failure_hook();
std::size_t failure_hook_count();

// The text of a panic reply: the failure's message (or a fixed placeholder when it has
// none), followed directly by the stack trace that the hooks captured.
std::string failure_report(std::exception_ptr failure);

}  // namespace zt::bridge
