#include "operations/encryptor_failure.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "operations/blocking_operation.h"

namespace {

using namespace zt;

TEST(EncryptorFailure, CarriesCodeArgumentsAndMessage) {
  const auto record =
      operations::to_encryptor_failure(coded_text::too_large_text(9, 4, "Too large."));
  EXPECT_EQ(record, (bridge::EncryptorFailureData{"tooLarge", {"9", "4"}, "Too large."}));
}

TEST(EncryptorFailure, AJoinFailureBecomesTheInternalFailureWithItsDescription) {
  const auto failure = operations::run_blocking_operation_or(
      []() -> bridge::EncryptorFailureData { throw std::runtime_error("worker lost"); },
      [](const std::string& description) {
        return operations::task_panicked_failure(description);
      });
  EXPECT_EQ(failure, (bridge::EncryptorFailureData{
                         "internal", {"worker lost"}, "Task panicked: worker lost"}));
}

}  // namespace
