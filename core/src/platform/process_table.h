#pragma once

#include <string>
#include <vector>

namespace zt::platform {

// The command line of every running process (program as started, then each argument; invalid
// UTF-8 replaced; an empty list when it cannot be read), in the order of one snapshot.
std::vector<std::vector<std::string>> running_process_command_lines();

}  // namespace zt::platform
