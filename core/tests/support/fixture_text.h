#pragma once

#include <string>

namespace zt::testing {

// The bytes of a recorded fixture below the tests' fixtures folder ("monitor/ioreg.txt").
std::string fixture_text(const std::string& relativePath);

}  // namespace zt::testing
