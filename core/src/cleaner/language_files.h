#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt::cleaner {

// The language identifiers of the system's preferred-languages list as `defaults read -g
// AppleLanguages` prints it, in order.
std::vector<std::string> read_preferred_languages(std::string_view output);

}  // namespace zt::cleaner
