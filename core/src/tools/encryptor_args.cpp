#include "engines/security_engine.h"
#include "operations/request_path.h"

namespace zt::tools {

std::optional<coded_text::CodedFailure> check_encryptor_args(const std::string& input,
                                                             const std::string& output,
                                                             const std::string& password) {
  if (!operations::is_valid_request_path(input)) {
    return coded_text::coded_text_new("invalidPath", {}, "Invalid input path.");
  }
  if (!operations::is_valid_request_path(output)) {
    return coded_text::coded_text_new("invalidPath", {}, "Invalid output path.");
  }
  if (password.empty()) {
    return coded_text::coded_text_new("emptyPassword", {}, "Password must not be empty.");
  }
  return std::nullopt;
}

}  // namespace zt::tools
