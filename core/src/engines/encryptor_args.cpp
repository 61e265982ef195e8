#include "engines/security_engine.h"
#include "operations/request_path.h"

namespace zt::security {

std::optional<core::CodedFailure> check_encryptor_args(const std::string& input,
                                                       const std::string& output,
                                                       const std::string& password) {
  if (!ops::is_valid_request_path(input)) {
    return core::coded_text_new("invalidPath", {}, "Invalid input path.");
  }
  if (!ops::is_valid_request_path(output)) {
    return core::coded_text_new("invalidPath", {}, "Invalid output path.");
  }
  if (password.empty()) {
    return core::coded_text_new("emptyPassword", {}, "Password must not be empty.");
  }
  return std::nullopt;
}

}  // namespace zt::security
