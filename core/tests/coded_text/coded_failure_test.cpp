#include "coded_text/coded_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <string>

namespace {

using namespace zt::coded_text;

const std::string kNoEntry = std::string(std::strerror(ENOENT)) + " (os error 2)";

TEST(CodedFailure, EveryConstructorBuildsItsCodeMessageAndArguments) {
  struct Case {
    CodedFailure failure;
    std::string_view code;
    std::string message;
    std::vector<std::string> args;
  };
  const std::error_code noEntry(ENOENT, std::system_category());
  const Case cases[] = {
      {coded_text_new("wrongPassword", {}, "Wrong password."),
       "wrongPassword",
       "Wrong password.",
       {}},
      {coded_text_new("custom", {"a", "b"}, "Message"), "custom", "Message", {"a", "b"}},
      {cannot_read_text("/in/file", noEntry), "cannotRead", "/in/file: " + kNoEntry, {kNoEntry}},
      {cannot_write_text("/out/file", noEntry),
       "cannotWrite",
       "/out/file: " + kNoEntry,
       {kNoEntry}},
      {cannot_write_text("/out/file", "disk full"),
       "cannotWrite",
       "/out/file: disk full",
       {"disk full"}},
      {internal_error_text("Key derivation", "memory cost is too small"),
       "internal",
       "Key derivation: memory cost is too small",
       {"memory cost is too small"}},
      {internal_error_text("Task panicked", "worker stopped"),
       "internal",
       "Task panicked: worker stopped",
       {"worker stopped"}},
      {too_large_text(18446744073709551615ull, 1073741824, "The file is too large."),
       "tooLarge",
       "The file is too large.",
       {"18446744073709551615", "1073741824"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.failure.code, c.code);
    EXPECT_EQ(c.failure.message, c.message);
    EXPECT_EQ(c.failure.args, c.args);
  }
}

TEST(CodedFailure, OsErrorTextNamesTheErrorNumber) {
  EXPECT_EQ(error_text(std::error_code(EACCES, std::generic_category())),
            std::string(std::strerror(EACCES)) + " (os error 13)");
  EXPECT_EQ(error_text(std::make_error_code(std::future_errc::broken_promise)),
            std::make_error_code(std::future_errc::broken_promise).message());
}

}  // namespace
