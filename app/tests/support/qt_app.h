#pragma once

namespace zt::test {

// Creates the offscreen application object once for tests that need one.
void ensureQtApp();

}  // namespace zt::test
