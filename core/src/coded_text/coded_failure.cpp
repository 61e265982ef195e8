#include "coded_text/coded_failure.h"

#include <cerrno>

namespace zt::coded_text {
namespace {

CodedFailure joined_failure(std::string_view code, std::string_view lead, std::string detail) {
  std::string message(lead);
  message.append(": ").append(detail);
  return CodedFailure{code, {std::move(detail)}, std::move(message)};
}

}  // namespace

CodedFailure coded_text_new(std::string_view staticCode, std::vector<std::string> args,
                            std::string_view message) {
  return CodedFailure{staticCode, std::move(args), std::string(message)};
}

std::error_code os_error(int errnum) { return std::error_code(errnum, std::system_category()); }

std::string error_text(const std::error_code& error) {
  const auto& category = error.category();
  if (category == std::system_category() || category == std::generic_category()) {
    return error.message() + " (os error " + std::to_string(error.value()) + ")";
  }
  return error.message();
}

CodedFailure cannot_read_text(std::string_view path, const std::error_code& error) {
  return joined_failure("cannotRead", path, error_text(error));
}

CodedFailure cannot_write_text(std::string_view path, const std::error_code& error) {
  return joined_failure("cannotWrite", path, error_text(error));
}

CodedFailure cannot_write_text(std::string_view path, std::string_view detail) {
  return joined_failure("cannotWrite", path, std::string(detail));
}

CodedFailure output_exists_text(std::string_view context) {
  return joined_failure("outputExists", context, error_text(os_error(EEXIST)));
}

CodedFailure internal_error_text(std::string_view context, std::string_view errorText) {
  return joined_failure("internal", context, std::string(errorText));
}

CodedFailure too_large_text(std::uint64_t size, std::uint64_t limit, std::string_view message) {
  return CodedFailure{
      "tooLarge", {std::to_string(size), std::to_string(limit)}, std::string(message)};
}

}  // namespace zt::coded_text
