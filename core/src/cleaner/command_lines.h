#pragma once

#include <string>
#include <vector>

namespace zt::cleaner {

// The command lines of running processes, each a list of argument texts.
using CommandLines = std::vector<std::vector<std::string>>;

}  // namespace zt::cleaner
