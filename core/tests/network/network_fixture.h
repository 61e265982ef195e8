#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace zt::testing {

inline std::string network_fixture(const std::string& name) {
  std::ifstream in(std::string(ZT_FIXTURES_DIR) + "/network/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zt::testing
