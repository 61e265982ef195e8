#include <gtest/gtest.h>

#include <string>

#include "engines/apps_engine.h"
#include "engines/cleaner_engine.h"
#include "engines/probes_engine.h"
#include "engines/security_engine.h"
#include "zt_bridge/core_records.h"  // the forward declarations must agree with the records

namespace {

using zt::tools::check_encryptor_args;

struct ArgsCase {
  std::string input;
  std::string output;
  std::string password;
  const char* code;  // nullptr: accepted
  const char* message;
};

class EncryptorArgs : public testing::TestWithParam<ArgsCase> {};

TEST_P(EncryptorArgs, ChecksInputThenOutputThenPassword) {
  const auto& c = GetParam();
  const auto failure = check_encryptor_args(c.input, c.output, c.password);
  if (c.code == nullptr) {
    EXPECT_FALSE(failure.has_value());
    return;
  }
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->code, c.code);
  EXPECT_EQ(failure->message, c.message);
  EXPECT_TRUE(failure->args.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncryptorArgs,
    testing::Values(ArgsCase{"rel/in", "out", "", "invalidPath", "Invalid input path."},
                    ArgsCase{"", "/out", "pw", "invalidPath", "Invalid input path."},
                    ArgsCase{"/in", "out", "pw", "invalidPath", "Invalid output path."},
                    ArgsCase{"/in", "/" + std::string(4096, 'o'), "pw", "invalidPath",
                             "Invalid output path."},
                    ArgsCase{"/in", "/out", "", "emptyPassword", "Password must not be empty."},
                    ArgsCase{"/in", "/out", " ", nullptr, nullptr},
                    ArgsCase{"/" + std::string(4095, 'i'), "/out", "pw", nullptr, nullptr}));

}  // namespace
