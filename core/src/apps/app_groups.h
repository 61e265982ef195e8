#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt::apps {

// The application-group identifiers of a bundle's code signature, cached by bundle path
// while the bundle's Contents folder keeps its modification time.
std::vector<std::string> application_group_ids(const std::string& bundlePath);

// The group identifiers of printed entitlements; empty when they are no dictionary.
std::vector<std::string> group_ids_from_entitlements(std::string_view entitlements);

}  // namespace zt::apps
