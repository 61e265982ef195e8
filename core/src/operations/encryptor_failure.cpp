#include "operations/encryptor_failure.h"

#include "operations/blocking_operation.h"

namespace zt::ops {

bridge::EncryptorFailureData to_encryptor_failure(core::CodedFailure failure) {
  return bridge::EncryptorFailureData{std::string(failure.code), std::move(failure.args),
                                      std::move(failure.message)};
}

bridge::EncryptorFailureData task_panicked_failure(const std::string& description) {
  return to_encryptor_failure(core::internal_error_text(kTaskPanicked, description));
}

}  // namespace zt::ops
