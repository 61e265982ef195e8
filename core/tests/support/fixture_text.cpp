#include "support/fixture_text.h"

#include <fstream>
#include <sstream>

namespace zt::testing {

std::string fixture_text(const std::string& relativePath) {
  std::ifstream in(std::string(ZT_FIXTURES_DIR) + "/" + relativePath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zt::testing
