#include "operations/encryptor_failure.h"

#include "operations/blocking_operation.h"

namespace zt::operations {

bridge::EncryptorFailureData to_encryptor_failure(coded_text::CodedFailure failure) {
  return bridge::EncryptorFailureData{std::string(failure.code), std::move(failure.args),
                                      std::move(failure.message)};
}

bridge::EncryptorFailureData task_panicked_failure(const std::string& description) {
  return to_encryptor_failure(coded_text::internal_error_text(kTaskPanicked, description));
}

}  // namespace zt::operations
