// The bridge operations compute_file_checksums, encrypt_file and decrypt_file: checksums and the
// file encryptor. The encryptor's operations are the only ones that answer failures with an
// error reply.

#include "engines/security_engine.h"
#include "helpers/path_text.h"
#include "operations/blocking_operation.h"
#include "operations/encryptor_failure.h"
#include "tools/file_cipher.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

// Moves a password out of `source` and wipes what the move left behind.
std::string take_secret(std::string& source) {
  std::string taken = std::move(source);
  tools::wipe_text(source);
  return taken;
}

template <class Data, class Engine>
Outcome<Data, EncryptorFailureData> run_encryptor(std::string input, std::string output,
                                                  std::string password, Engine engine) {
  using Answer = Outcome<Data, EncryptorFailureData>;
  if (auto failure = tools::check_encryptor_args(input, output, password)) {
    tools::wipe_text(password);
    return Answer::failure(to_encryptor_failure(std::move(*failure)));
  }
  return run_blocking_operation_or(
      [input = std::move(input), output = std::move(output), password = take_secret(password),
       engine]() mutable {
        auto outcome = engine(input, output, take_secret(password));
        if (auto* failure = std::get_if<coded_text::CodedFailure>(&outcome)) {
          return Answer::failure(to_encryptor_failure(std::move(*failure)));
        }
        return Answer::success(std::get<Data>(std::move(outcome)));
      },
      [](const std::string& description) {
        return Answer::failure(task_panicked_failure(description));
      });
}

}  // namespace

ChecksumResultData compute_file_checksums(std::string path) {
  // A path holding a NUL byte names no file: the system would read the one its first part names.
  ChecksumResultData failed;
  if (helpers::holds_nul_byte(path)) {
    failed.failure = "a NUL byte in the path: no file is named so";
    return failed;
  }
  failed.failure = kTaskPanicked;
  return run_blocking_operation([path = std::move(path)] { return tools::compute_checksums(path); },
                                std::move(failed));
}

Outcome<EncryptResultData, EncryptorFailureData> encrypt_file(std::string input, std::string output,
                                                              std::string password) {
  return run_encryptor<EncryptResultData>(
      std::move(input), std::move(output), take_secret(password),
      [](const std::string& in, const std::string& out, std::string secret) {
        return tools::encrypt_file(in, out, take_secret(secret));
      });
}

Outcome<DecryptResultData, EncryptorFailureData> decrypt_file(std::string input, std::string output,
                                                              std::string password) {
  return run_encryptor<DecryptResultData>(
      std::move(input), std::move(output), take_secret(password),
      [](const std::string& in, const std::string& out, std::string secret) {
        return tools::decrypt_file(in, out, take_secret(secret));
      });
}

}  // namespace zt::operations
