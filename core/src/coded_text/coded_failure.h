#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zt::coded_text {

// A failed encryption or decryption as it goes to the user interface: code, argument texts and
// the English message. The operation body copies it into the bridge's EncryptorFailureData.
struct CodedFailure {
  std::string_view code;  // static text
  std::vector<std::string> args;
  std::string message;

  bool operator==(const CodedFailure&) const = default;
};

CodedFailure coded_text_new(std::string_view staticCode, std::vector<std::string> args,
                            std::string_view message);

// "cannotRead": message "<path>: <error text>", args [error text].
CodedFailure cannot_read_text(std::string_view path, const std::error_code& error);
// "cannotWrite" from an OS error or from a detail text of our own.
CodedFailure cannot_write_text(std::string_view path, const std::error_code& error);
CodedFailure cannot_write_text(std::string_view path, std::string_view detail);
// "outputExists": something is at the output path, which must not be replaced; I/O shape with
// the system's text for an existing file.
CodedFailure output_exists_text(std::string_view context);
// "internal": message "<context>: <error text>", args [error text]. The error text is the
// library's or the task's own description (for example "Invalid Length").
CodedFailure internal_error_text(std::string_view context, std::string_view errorText);
// "tooLarge": args [size, limit] in plain decimal digits; the message is kept as given.
CodedFailure too_large_text(std::uint64_t size, std::uint64_t limit, std::string_view message);

// The description of an OS error: the system's message followed by " (os error N)".
// Errors of other categories give their own message.
std::string error_text(const std::error_code& error);

// The error code of an errno value.
std::error_code os_error(int errnum);

}  // namespace zt::coded_text
