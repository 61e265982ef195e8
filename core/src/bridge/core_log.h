#pragma once

#include <string_view>

namespace zt::bridge {

// Routes the core's log lines of every level to the system log under the subsystem
// "zelmor_tarvo_core". False when the route was already in place (it stays).
bool install_log_route();

// A warning goes through the route when it is installed, else to standard output.
void log_warning(std::string_view message);

// A debug line goes through the route when it is installed and is dropped otherwise.
void log_debug(std::string_view message);

}  // namespace zt::bridge
