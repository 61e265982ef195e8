#pragma once

#include <string>
#include <vector>

namespace zt::cleaner {

// The developer-project roots the cleaner looks in, held process-wide behind their own
// lock. store_project_roots replaces the whole list.
void store_project_roots(std::vector<std::string> roots);
std::vector<std::string> project_roots();

}  // namespace zt::cleaner
