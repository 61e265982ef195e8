#include "core/log/error_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zt::app {
namespace {

std::exception_ptr thrown(auto value) {
  try {
    throw value;
  } catch (...) {
    return std::current_exception();
  }
}

TEST(ErrorText, StandardErrorsGiveTheirMessageAndAnythingElseAGenericText) {
  const struct {
    const char* name;
    std::exception_ptr error;
    const char* text;
  } cases[] = {
      {"runtime error", thrown(std::runtime_error("disk went away")), "disk went away"},
      {"logic error", thrown(std::out_of_range("index 4")), "index 4"},
      {"thrown number", thrown(42), "unknown error"},
      {"no error", std::exception_ptr(), "unknown error"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exceptionText(c.error), QString::fromUtf8(c.text)) << c.name;
  }
}

}  // namespace
}  // namespace zt::app
